#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "framework/media/drag/KeshDragAndDrop.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace {

using namespace kesh;

// The bundled demo scene dragged with the mouse through the real event system.
class DragDemoTest : public test::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        UseContent(test::SourceDir() / "content");
        GameInputGate::SetControllable([this] { return controllable; });
        SceneManager::LoadSceneNow("DragDemo");
        Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        Input::InjectMouseMove(from);
        Input::InjectMouseButton(0, true);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input::InjectMouseMove(from + (to - from) * (i / 4.f));
            Step();
        }
        Input::InjectMouseButton(0, false);  // the release moves nothing itself
        Step();
    }
    static Vector2 At(GameObject* go) { return go->transform()->position(); }
};

TEST_F(DragDemoTest, TheMouseMovesOneSquareAndOnlyACopyOfTheOther) {
    GameObject* blue = GameObject::Find("DragDemoCanvas/DragBlue");
    GameObject* orange = GameObject::Find("DragDemoCanvas/DragOrange");
    ASSERT_TRUE(blue && orange);
    ASSERT_TRUE(blue->GetComponent<KeshDragAndDrop>()->renderCanvas);  // found on its own

    Vector2 start = At(blue);
    Drag(start, start + Vector2(200, 100));
    // The drag begins at the first move (where it kept its offset) and follows the other three.
    EXPECT_NEAR(At(blue).x, start.x + 150, 1);
    EXPECT_NEAR(At(blue).y, start.y + 75, 1);
    EXPECT_FALSE(KeshDragInput::currentDrag());

    Vector2 orangeStart = At(orange);
    Drag(orangeStart, orangeStart + Vector2(-100, -150));
    Step();
    EXPECT_EQ(At(orange), orangeStart);
    EXPECT_FALSE(orange->GetComponent<KeshDragAndDrop>()->mTransform);  // the copy is gone

    controllable = false;  // the game gate closed: nothing moves
    Vector2 now = At(blue);
    Drag(now, now + Vector2(50, 50));
    EXPECT_EQ(At(blue), now);
}

}  // namespace

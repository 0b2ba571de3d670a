/*
 * Checks how LogicCenter finds a component under a point: among tagged 2D colliders in world
 * space, from a screen position, and through a UI raycast. The fixture supplies a centre and a
 * camera; each test then places its own areas or canvas objects and runs one Step before it asks.
 * PickedPiece has no behaviour, so results are compared by pointer.
 */
#include "game/progression/LogicCenter.h"

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// What a pick looks for.
class PickedPiece : public kesh::MonoBehaviour {
    KESH_OBJECT(PickedPiece, kesh::MonoBehaviour)
};

}  // namespace fixture

KESH_TYPE(fixture::PickedPiece) {}

namespace kesh::test {
namespace {

using fixture::PickedPiece;

class LogicCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        center = GameObject::Create("Logic")->AddComponent<LogicCenter>();
        GameObject* cameraObject = GameObject::Create("Camera");
        // The tag makes this the main camera, through which a finger position becomes a world
        // point.
        cameraObject->tag = "MainCamera";
        cameraObject->AddComponent<Camera>();
        cameraObject->transform()->SetPosition({0, 0, -10});
    }
    // A one-unit box at `at`, tagged, with a PickedPiece when asked.
    PickedPiece* Area(const char* name, Vector2 at, const char* tag, bool withPiece) {
        GameObject* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition({at.x, at.y, 0});
        // The box is centred on its object and reaches half a unit each way: {0.2, -0.3} lies
        // inside A at the origin, while {20, 0} is 3 units above D's centre and misses it.
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        return withPiece ? go->AddComponent<PickedPiece>() : nullptr;
    }

    LogicCenter* center = nullptr;
};

TEST_F(LogicCenterTest, APointPicksTheFirstTaggedColliderThatHoldsIt) {
    PickedPiece* a = Area("A", {0, 0}, "Piece", true);
    Area("B", {5, 0}, "Piece", false);
    Area("C", {10, 0}, "Untagged", true);
    PickedPiece* d = Area("D", {20, -3}, "Piece", true);
    Area("E", {30, 0}, "Untagged", true);
    PickedPiece* f = Area("F", {30, 0}, "Piece", true);
    Step();
    struct Case {
        const char* what;
        Vector2 point;
        PickedPiece* expected;
    };
    const Case cases[] = {
        {"tagged with the component", {0.2f, -0.3f}, a},
        {"tagged without the component: none", {5, 0}, nullptr},
        {"the component on an untagged collider: none", {10, 0}, nullptr},
        {"a tagged area lying below the point is not picked", {20, 0}, nullptr},
        {"the same area at its own place", {20, -3}, d},
        {"an untagged collider over a tagged one is passed over", {30, 0}, f},
        {"nothing there", {40, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(center->PickPieceAreaFromPoint<PickedPiece>(c.point, "Piece"), c.expected);
    }
}

TEST_F(LogicCenterTest, CheckPieceAreaTriesTheFingerThenItsWorldPoint) {
    PickedPiece* middle = Area("Middle", {0, 0}, "Piece", true);
    // Far's world position has the same numbers as a finger position. The raw point {700, 300}
    // therefore hits it without the camera, while {960, 540} holds no area as it stands and finds
    // Middle only after conversion to (0, 0). {100, 100} misses both ways.
    PickedPiece* far = Area("Far", {700, 300}, "Piece", true);
    Step();
    // The screen centre is the camera's world point (0, 0); (700, 300) holds an area as it is.
    EXPECT_EQ(center->CheckPieceArea<PickedPiece>({960, 540}, "Piece"), middle);
    EXPECT_EQ(center->CheckPieceArea<PickedPiece>({700, 300}, "Piece"), far);
    EXPECT_EQ(center->CheckPieceArea<PickedPiece>({100, 100}, "Piece"), nullptr);
}

TEST_F(LogicCenterTest, CheckUIOverlapFindsTheComponentBelowTheHitAndIgnoresTheTag) {
    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    auto* raycaster = canvasObject->AddComponent<GraphicRaycaster>();
    GameObject* button = GameObject::Create("Button", canvasObject->transform(), true);
    auto* rect = static_cast<RectTransform*>(button->transform());
    rect->sizeDelta = {200, 200};
    // The Image gives the raycast something to hit. The label below it has no graphic of its own,
    // so its piece can be found only by searching down from the button that was hit.
    button->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", button->transform(), true);
    auto* piece = label->AddComponent<PickedPiece>();
    Step();

    PointerEventData on(EventSystem::current());
    on.position = {960, 540};
    // No object here carries AnyTag, so finding the piece shows that the tag plays no part.
    EXPECT_EQ(LogicCenter::CheckUIOverlap<PickedPiece>(raycaster, on, "AnyTag"), piece);
    PointerEventData off(EventSystem::current());
    off.position = {100, 100};
    EXPECT_EQ(LogicCenter::CheckUIOverlap<PickedPiece>(raycaster, off, "AnyTag"), nullptr);
    // A null raycaster is an accepted argument and yields no piece, even at the position that hit
    // before.
    EXPECT_EQ(LogicCenter::CheckUIOverlap<PickedPiece>(nullptr, on, "AnyTag"), nullptr);
}

}  // namespace
}  // namespace kesh::test

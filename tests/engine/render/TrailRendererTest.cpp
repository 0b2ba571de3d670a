#include "engine/render/TrailRenderer.h"

#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
constexpr int CX = 960, CY = 540;  // the screen centre: world (0, 0) under a camera at the origin
}  // namespace

class TrailRendererTest : public RenderTest {
protected:
    TrailRendererTest() { frameDelta = 0.1f; }
};

TEST_F(TrailRendererTest, TheTrailFollowsItsObjectAndFades) {
    MakeCamera();
    GameObject* go = GameObject::Create("comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = trail->endWidth = 0.1f;
    trail->startColor = trail->endColor = Color(0, 1, 0);
    for (float x : {-2.0f, -1.5f, -1.0f, -0.5f, 0.0f}) {
        go->transform()->SetPosition({x, 0, 0});
        Step();
    }
    // Points live 0.35 s: at 0.1 s a frame, the last four stay.
    EXPECT_EQ(trail->positionCount(), 4);
    ImageData img = Frame();  // a fifth point at 0, the one at -1.5 expires
    EXPECT_EQ(At(img, CX - 25, CY), kGreen);
    EXPECT_EQ(At(img, CX - 125, CY), kBlack);
    EXPECT_EQ(At(img, CX - 25, CY + 10), kBlack);  // outside the 10-pixel width

    trail->emitting = false;
    Step(4);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    Step();
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace kesh::test

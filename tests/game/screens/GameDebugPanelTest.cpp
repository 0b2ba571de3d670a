#include "game/screens/GameDebugPanel.h"

#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class GameDebugPanelTest : public EngineTest {};

TEST_F(GameDebugPanelTest, TheOverlayShowsTheFrameRateOfEachHalfSecondAndOnlyTheFiguresTurnedOn) {
    GameObject* overlay = GameObject::Create("Overlay");
    auto* debug = overlay->AddComponent<FrameRateDebug>();
    auto* fps = GameObject::Create("Fps", overlay->transform())->AddComponent<Text>();
    auto* memo = GameObject::Create("Memo", overlay->transform())->AddComponent<Text>();
    debug->frameLabel = Ptr<Text>(fps);
    debug->memoLabel = Ptr<Text>(memo);
    debug->isShowFrame = true;
    StepSeconds(1.02f);
    EXPECT_EQ(fps->text, "60FPS 16.67ms");
    EXPECT_EQ(fps->color, Color(0, 1, 0, 1));
    EXPECT_FALSE(memo->gameObject()->activeSelf());
    debug->isShowMemo = true;
    Step();
    EXPECT_TRUE(memo->gameObject()->activeSelf());
    EXPECT_NE(memo->text.find("MB\n"), std::string::npos);
}

}  // namespace
}  // namespace kesh::test

#include "game/minigames/skill/gg28/Gg28Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gg28/Gg28Obj.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg28Id = "C1_GG28_Counters";
constexpr const char* gg28Sound = "room_chime";

// Counter k (0-based) of the bundled template, at the screen's centre (y upwards).
Vector2 Gg28Counter(int k) { return {630.f + 220.f * static_cast<float>(k), 500}; }

class Gg28GameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg28Id);
    }
    gg28::Gg28Mgr* OpenCounters() {
        UI_MiniGameWindow* window = OpenSettled(gg28Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gg28::Gg28Mgr>() : nullptr;
    }
    static std::vector<int> Values(gg28::Gg28Mgr* mgr) {
        std::vector<int> out;
        for (const auto& obj : mgr->Objs()) out.push_back(obj ? obj->value() : -1);
        return out;
    }
    // A click on counter k, then the change's 0.3 s.
    void Turn(int k, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Click(Gg28Counter(k).x, Gg28Counter(k).y);
            StepSeconds(0.35f);
        }
    }
};

TEST_F(Gg28GameTest, TheRegistryRowReportsThroughTheManager) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg28Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->rootType, "gg28.Gg28Mgr");
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
}

TEST_F(Gg28GameTest, ClicksTurnTheCountersAndTheLastRightOneUnlocks) {
    gg28::Gg28Mgr* mgr = OpenCounters();
    ASSERT_NE(mgr, nullptr) << log.Joined();
    ASSERT_EQ(mgr->Objs().size(), 4u);

    // Ignored: the right button, and a second click while the first still changes the picture.
    Click(Gg28Counter(0).x, Gg28Counter(0).y, 1);
    Click(Gg28Counter(0).x, Gg28Counter(0).y);
    Click(Gg28Counter(0).x, Gg28Counter(0).y);
    StepSeconds(0.35f);
    EXPECT_EQ(Values(mgr), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Sounds(gg28Sound), 1);

    // Five clicks bring a counter round to where it was; the new picture is the value's.
    Turn(2, 5);
    EXPECT_EQ(Values(mgr), (std::vector<int>{1, 0, 0, 0}));
    gg28::Gg28Obj* third = mgr->Objs()[2].get();
    Image* front = third->bgs[static_cast<size_t>(third->curBgIndex)].get();
    EXPECT_EQ(front->sprite.get(), mgr->Bg(0));
    EXPECT_FLOAT_EQ(front->color.a, 1.f);
    EXPECT_NEAR(front->transform()->localPosition().x, 0.f, 0.01f);

    // The targets 2, 4, 1, 3.
    Turn(0);
    Turn(1, 4);
    Turn(2);
    Turn(3, 2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Click(Gg28Counter(3).x, Gg28Counter(3).y);
    StepSeconds(0.15f);
    EXPECT_TRUE(mgr->unlocked);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg28Id), 1);

    // Solved: no more clicks, even once the window is back in play mode.
    VellicorGameManager::miniGameUnlocking() = false;
    Turn(0);
    EXPECT_EQ(Values(mgr), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(Gg28GameTest, ClosedMidChangeAndReopenedFresh) {
    gg28::Gg28Mgr* mgr = OpenCounters();
    ASSERT_NE(mgr, nullptr);
    Click(Gg28Counter(1).x, Gg28Counter(1).y);
    ASSERT_TRUE(mgr->Objs()[1]->busy);
    Close();
    StepSeconds(1);

    mgr = OpenCounters();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(Values(mgr), (std::vector<int>{0, 0, 0, 0}));
    Turn(1);
    EXPECT_EQ(Values(mgr), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

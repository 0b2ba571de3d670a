#include "game/minigames/placement/gg29/GG29Mgr.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg29Id = "C1_GG29_Clothes";
// The shirts in the basket (screen points), shirt k + 1 for peg 1, 1, 2, 3, 3, 4; the pegs want
// shirts 2, 3, 4 and 6. Going up takes 0.5 s, coming down 0.4 s.
Vector2 Gg29Shirt(int shirt) { return {585.f + 150.f * static_cast<float>(shirt - 1), 320}; }

class Gg29ClothesTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg29Id);
    }
    gg29::GG29Mgr* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg29::GG29Mgr>() : nullptr;
    }
    static gg29::ClothObj* Shirt(gg29::GG29Mgr* game, int id) {
        for (const auto& cloth : game->Objs())
            if (cloth->id == id) return cloth.get();
        return nullptr;
    }
    void Press(int shirt, int button = 0) { Click(Gg29Shirt(shirt).x, Gg29Shirt(shirt).y, button); }
    static std::vector<int> Line(gg29::GG29Mgr* game) {
        std::vector<int> line;
        for (int s = 0; s < game->Rules().Slots(); ++s) line.push_back(game->Rules().Hanging(s));
        return line;
    }
};

TEST_F(Gg29ClothesTest, AShirtCountsOnItsPegOnceUpAndTakesDownTheOneThere) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg29Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::ManagerUnlock);
    gg29::GG29Mgr* game = Game(OpenSettled(kGg29Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->Objs().size(), 6u);

    // The right button hangs nothing.
    Press(1, 1);
    EXPECT_FALSE(Shirt(game, 1)->Busy());

    // Shirt 1 goes up; peg 1 counts it only once it is up, and meanwhile every press is refused.
    Press(1);
    EXPECT_TRUE(game->Busy());
    EXPECT_EQ(Line(game), (std::vector<int>{0, 0, 0, 0}));
    Press(3);
    EXPECT_FALSE(Shirt(game, 3)->Busy()) << "refused while shirt 1 goes up";
    StepSeconds(0.5f);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(Line(game), (std::vector<int>{1, 0, 0, 0}));
    // A hanging shirt takes no press.
    Press(1);
    EXPECT_FALSE(game->Busy());
    EXPECT_EQ(Sounds("demo_pop"), 1);

    // Shirt 2 for the same peg: shirt 1 comes down (free again once down), shirt 2 goes up.
    Press(2);
    EXPECT_EQ(Line(game), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(Shirt(game, 1)->Busy());
    StepSeconds(0.5f);
    EXPECT_FALSE(Shirt(game, 1)->Busy());
    EXPECT_TRUE(Shirt(game, 2)->Busy());
    EXPECT_EQ(Line(game), (std::vector<int>{2, 0, 0, 0}));

    for (int shirt : {3, 4}) {
        Press(shirt);
        StepSeconds(0.6f);
    }
    EXPECT_FALSE(game->Unlocked());
    Press(6);
    EXPECT_FALSE(game->Unlocked()) << "not before shirt 6 is up";
    StepSeconds(0.6f);
    EXPECT_TRUE(game->Unlocked());
    EXPECT_EQ(Line(game), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGg29Id), 1);

    // Done: no more presses.
    VellicorGameManager::SetPlay();
    Press(5);
    StepSeconds(0.6f);
    EXPECT_EQ(Line(game), (std::vector<int>{2, 3, 4, 6}));
    EXPECT_EQ(Sounds("demo_pop"), 5);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gg29ClothesTest, ClosedWhileOneShirtGoesUpAndAnotherComesDown) {
    gg29::GG29Mgr* game = Game(OpenSettled(kGg29Id));
    ASSERT_NE(game, nullptr);
    Press(1);
    StepSeconds(0.6f);
    Press(2);
    StepSeconds(0.1f);
    Close();
    StepSeconds(1);

    game = Game(OpenSettled(kGg29Id));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Line(game), (std::vector<int>{0, 0, 0, 0})) << "a fresh game";
    EXPECT_FALSE(Shirt(game, 1)->Busy());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

#include "game/minigames/board/bead/Bead.h"
#include "game/minigames/board/bead/BeadChangeControl.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* beadId = "C1_BEAD_Chain";

// The bundled template on the screen's centre: five places 200 apart on the line y 500, beads
// laid out from the left as 3 1 2 5 4 (bead numbers).
Vector2 BeadPlace(int place) { return {560.f + 200.f * static_cast<float>(place), 500}; }

class BeadChainTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(beadId);
    }
    bead::BeadChangeControl* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<bead::BeadChangeControl>() : nullptr;
    }
    void ClickPlace(int place, int button = 0) { Click(BeadPlace(place).x, BeadPlace(place).y, button); }
    // Clicks a bead then its neighbour and waits out the glide.
    void SwapPlaces(int selected, int pressed) {
        ClickPlace(selected);
        ClickPlace(pressed);
        StepSeconds(0.15f);
    }
    // The chain's bead numbers from the left, as the rules hold it.
    static std::string Numbers(const bead::BeadChangeControl& game) {
        std::string out;
        for (int b : game.Rules().Order()) out += static_cast<char>('1' + b);
        return out;
    }
    static bool OutlineShown(const bead::BeadChangeControl& game, int bead) {
        const bead::Bead* b = game.beads[static_cast<size_t>(bead)].get();
        return b && b->outline && b->outline->activeSelf();
    }
};

TEST_F(BeadChainTest, TheRegistryRowAppliesItsOwnStatuses) {
    const MiniGameRow* row = MiniGameRegistry::Find(beadId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "bead");
    EXPECT_EQ(row->rootType, "bead.BeadChangeControl");
    EXPECT_EQ(row->style, ReportStyle::OwnStatuses);
}

TEST_F(BeadChainTest, ClicksSelectAndSwapOnlyTheGatedInput) {
    bead::BeadChangeControl* game = Game(OpenSettled(beadId));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(Numbers(*game), "31254");
    EXPECT_FALSE(game->canOpen);

    // Ignored: the right button, a second finger, a click in story mode.
    ClickPlace(0, 1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, BeadPlace(1));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, BeadPlace(1));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    ClickPlace(2);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(game->CurrentSelect(), nullptr);

    // Bead 3 selected; bead 4 (not its neighbour) takes the selection; clicked again, it lets go.
    ClickPlace(0);
    EXPECT_EQ(game->CurrentSelect(), game->beads[2].get());
    EXPECT_TRUE(OutlineShown(*game, 2));
    ClickPlace(4);
    EXPECT_EQ(game->CurrentSelect(), game->beads[3].get());
    EXPECT_FALSE(OutlineShown(*game, 2));
    EXPECT_TRUE(OutlineShown(*game, 3));
    ClickPlace(4);
    EXPECT_EQ(game->CurrentSelect(), nullptr);
    EXPECT_FALSE(OutlineShown(*game, 3));
    EXPECT_EQ(Numbers(*game), "31254");

    // A neighbour swaps: the two beads trade places, links and all.
    const Vector3 left = game->beads[2]->transform()->position();
    const Vector3 right = game->beads[0]->transform()->position();
    ClickPlace(0);
    ClickPlace(1);
    EXPECT_TRUE(game->Swapping());
    // A click while they glide is dropped.
    ClickPlace(3);
    EXPECT_EQ(game->CurrentSelect(), nullptr);
    StepSeconds(0.15f);
    EXPECT_FALSE(game->Swapping());
    EXPECT_EQ(Numbers(*game), "13254");
    EXPECT_NEAR(game->beads[0]->transform()->position().x, left.x, 0.01f);
    EXPECT_NEAR(game->beads[2]->transform()->position().x, right.x, 0.01f);
    EXPECT_EQ(game->beads[0]->rightBead.get(), game->beads[2].get());
    EXPECT_EQ(game->beads[2]->leftBead.get(), game->beads[0].get());
    EXPECT_EQ(game->beads[1]->leftBead.get(), game->beads[2].get());
    EXPECT_EQ(game->beads[0]->leftBead.get(), nullptr);
    EXPECT_FALSE(OutlineShown(*game, 0));
    EXPECT_FALSE(OutlineShown(*game, 2));
    EXPECT_EQ(Sounds("demo_pop"), 1);
}

TEST_F(BeadChainTest, ASolvingSwapAppliesTheStatusesLaterAndAgainAfterABreak) {
    bead::BeadChangeControl* game = Game(OpenSettled(beadId));
    ASSERT_NE(game, nullptr);
    SwapPlaces(0, 1);
    SwapPlaces(1, 2);
    ClickPlace(3);
    ClickPlace(4);
    EXPECT_EQ(Numbers(*game), "12345");
    EXPECT_TRUE(game->canOpen);
    StepSeconds(0.25f);
    EXPECT_EQ(GameStatus(beadId), 0) << "not before 0.3 s";
    StepSeconds(0.1f);
    EXPECT_EQ(GameStatus(beadId), 1);
    EXPECT_EQ(Posts("OnBubbleBoxClosed") + Posts("OnMGStoryModel"), 0) << "no Unlock";

    // Broken, the lock closes; solved again, the statuses are applied again.
    MiniGameStatusSaveManager::Instance().SetStatus(beadId, 0, true);
    SwapPlaces(4, 3);
    EXPECT_FALSE(game->canOpen);
    StepSeconds(0.5f);
    EXPECT_EQ(GameStatus(beadId), 0);
    SwapPlaces(3, 4);
    EXPECT_TRUE(game->canOpen);
    StepSeconds(0.35f);
    EXPECT_EQ(GameStatus(beadId), 1);
}

TEST_F(BeadChainTest, ClosedMidGlideOrWithThePendingStatus) {
    struct Case {
        const char* name;
        float after;
    };
    for (const Case& c : {Case{"mid-glide", 0.05f}, Case{"waiting for the status", 0.2f}}) {
        SCOPED_TRACE(c.name);
        bead::BeadChangeControl* game = Game(OpenSettled(beadId));
        ASSERT_NE(game, nullptr);
        SwapPlaces(0, 1);
        SwapPlaces(1, 2);
        ClickPlace(3);
        ClickPlace(4);
        ASSERT_TRUE(game->canOpen);
        StepSeconds(c.after);
        Close();
        StepSeconds(1);
        EXPECT_EQ(GameStatus(beadId), 0);
        EXPECT_EQ(Errors(), "");
    }
    // A fresh opening starts from the template's chain.
    bead::BeadChangeControl* game = Game(OpenSettled(beadId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Numbers(*game), "31254");
}

}  // namespace
}  // namespace kesh::test

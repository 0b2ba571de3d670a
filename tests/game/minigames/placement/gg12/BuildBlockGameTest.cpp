#include "game/minigames/placement/gg12/BuildBlockGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/gg12/Block.h"
#include "game/minigames/placement/gg12/BlockTool.h"
#include "game/minigames/placement/gg12/BlockVine.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg12Id = "C1_GG12_Blocks";

// A point of the building area on the screen (the panel at the screen's centre, y upwards).
Vector2 Gg12At(float x, float y) { return {960 + x, 520 + y}; }
// Where the pieces lie at the start, in the area's space.
const Vector2 gg12BaseLeft{-360, 150}, gg12BaseRight{-360, 0}, gg12Top{360, 150}, gg12Peg{360, 0}, gg12Vine{360, -150},
    gg12Drill{-360, -150};

class BuildBlockGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg12Id);
    }
    gg12::BuildBlockGame* OpenBlocks() {
        UI_MiniGameWindow* window = OpenSettled(gg12Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gg12::BuildBlockGame>() : nullptr;
    }
    gg12::Block* Piece(gg12::BuildBlockGame* game, const std::string& name) {
        for (auto* b : game->gameObject()->GetComponentsInChildren<gg12::Block>(true))
            if (b->gameObject()->name == name) return b;
        return nullptr;
    }
    void Move(Vector2 from, Vector2 to, float settle = 0.3f) {
        DragMouse(Gg12At(from.x, from.y), Gg12At(to.x, to.y));
        StepSeconds(settle);
    }
    static Vector2 Anchored(const Component* c) { return dynamic_cast<RectTransform*>(c->transform())->anchoredPosition; }
    std::vector<std::string> Members(gg12::BuildBlockGame* game, size_t group) {
        std::vector<std::string> out;
        for (int m : game->Board().Groups().at(group).blocks) out.push_back(game->Board().Block(m).name);
        return out;
    }
};

TEST_F(BuildBlockGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg12Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg12");
    EXPECT_EQ(row->rootType, "gg12.BuildBlockGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(BuildBlockGameTest, TheHouseBuildsIntoOneGroupAndTheVineSolvesOnlyWhenAllAreJoined) {
    gg12::BuildBlockGame* game = OpenBlocks();
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_TRUE(game->Ready());
    EXPECT_FLOAT_EQ(game->Board().Outer(), 260);
    EXPECT_FLOAT_EQ(game->Board().Inner(), 130);

    // The right base dropped near the left one's right handle snaps onto it: Group1.
    Move(gg12BaseLeft, {-50, -50});
    Move(gg12BaseRight, {45, -40});
    ASSERT_EQ(game->Board().Groups().size(), 1u);
    EXPECT_EQ(game->Board().Groups()[0].name, "Group1");
    EXPECT_EQ(Members(game, 0), (std::vector<std::string>{"BaseLeft", "BaseRight"}));
    EXPECT_EQ(Anchored(Piece(game, "BaseRight")), (Vector2{50, -50}));
    EXPECT_EQ(Sounds("room_latch"), 1);

    // The vine before the house is done: only marked in the area.
    Move(gg12Vine, {0, 140});
    auto* vine = dynamic_cast<gg12::BlockVine*>(Piece(game, "Vine"));
    ASSERT_NE(vine, nullptr);
    EXPECT_FALSE(vine->Attached());
    EXPECT_TRUE(vine->IsInCenterArea());

    // The top does not join before its place is drilled.
    Move(gg12Top, {-50, 50});
    EXPECT_FALSE(Piece(game, "Top")->IsCombined());
    StepSeconds(1);
    Move({-50, 50}, {300, 150});  // outside: back to its start
    EXPECT_EQ(Anchored(Piece(game, "Top")), gg12Top);

    // The drill links the top over the left base; the top then joins the group, and within a
    // second of the drill's sound nothing else is heard but that combine's.
    Move(gg12Drill, {-50, 0}, 0.5f);
    EXPECT_TRUE(game->GetComponentInChildren<gg12::BlockTool>()->Drill()->HoleState()[0]);
    EXPECT_EQ(Anchored(game->GetComponentInChildren<gg12::BlockTool>()), gg12Drill) << "home after drilling";
    Move(gg12Top, {-40, 60}, 0.1f);
    EXPECT_EQ(Anchored(Piece(game, "Top")), (Vector2{-50, 50}));
    EXPECT_EQ(Members(game, 0), (std::vector<std::string>{"BaseLeft", "BaseRight", "Top"}));
    // The peg within the same second: the window shows and joins, one combine sound for both.
    Move(gg12Peg, {50, 50}, 0.1f);
    EXPECT_TRUE(Piece(game, "Window")->gameObject()->activeSelf());
    EXPECT_FALSE(Piece(game, "Peg")->gameObject()->activeSelf());
    EXPECT_EQ(Members(game, 0), (std::vector<std::string>{"BaseLeft", "BaseRight", "Top", "Window"}));
    EXPECT_EQ(Sounds("room_latch"), 2) << "the top's and the peg's combines share a second";
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);

    // Now the vine takes.
    Move({0, 140}, {10, 150}, 0.1f);
    EXPECT_TRUE(vine->Attached());
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "not before its animation ends";
    StepSeconds(0.7f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gg12Id), 1);
}

TEST_F(BuildBlockGameTest, ASingleBlockOutsideGlidesBackAndAPressStopsIt) {
    gg12::BuildBlockGame* game = OpenBlocks();
    ASSERT_NE(game, nullptr);
    gg12::Block* top = Piece(game, "Top");
    Move(gg12Top, {0, 300}, 0);
    EXPECT_TRUE(top->Returning());
    StepSeconds(0.25f);
    EXPECT_EQ(Anchored(top), gg12Top);

    // A group is pulled back inside the inner circle.
    Move(gg12BaseLeft, {-50, -50});
    Move(gg12BaseRight, {50, -50});
    Move({-50, -50}, {-400, -50});
    const Vector2 centre = (Anchored(Piece(game, "BaseLeft")) + Anchored(Piece(game, "BaseRight"))) * 0.5f;
    EXPECT_NEAR(centre.Magnitude(), 130, 0.5f);

    // Released outside again, the top glides; a press midway stops it where it is.
    Move(gg12Top, {0, 300}, 0);
    StepSeconds(0.05f);
    Input::InjectMouseMove(Gg12At(Anchored(top).x, Anchored(top).y));
    Step();
    Input::InjectMouseButton(0, true);
    Step();
    const Vector2 stopped = Anchored(top);
    StepSeconds(0.3f);
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(Anchored(top), stopped);
    EXPECT_NE(stopped, gg12Top);
}

TEST_F(BuildBlockGameTest, TheDrillStaysGoesBackOrIsBlockedByTwoPiecesUnderItsPlace) {
    gg12::BuildBlockGame* game = OpenBlocks();
    ASSERT_NE(game, nullptr);
    auto* tool = game->GetComponentInChildren<gg12::BlockTool>();
    // Inside the area away from the place: it stays where it was dropped.
    Move(gg12Drill, {150, -150});
    EXPECT_EQ(Anchored(tool), (Vector2{150, -150}));
    // Outside the area: home.
    Move({150, -150}, {-300, -300});
    EXPECT_EQ(Anchored(tool), gg12Drill);
    // Two bases under the place: the ray finds both and nothing is drilled.
    Move(gg12BaseLeft, {-50, -50});
    Move(gg12BaseRight, {-50, -30});
    EXPECT_TRUE(game->Board().Groups().empty());
    Move(gg12Drill, {-50, 0}, 0.5f);
    EXPECT_FALSE(tool->Drill()->HoleState()[0]);
    EXPECT_FALSE(tool->Drilling());
    EXPECT_EQ(Anchored(tool), (Vector2{-50, 0})) << "it stays where it was dropped";
}

TEST_F(BuildBlockGameTest, ClosedMidDragMidGlideMidDrillAndWithTheSoundBusy) {
    ASSERT_NE(OpenBlocks(), nullptr);
    DragMouse(Gg12At(gg12Top.x, gg12Top.y), Gg12At(0, 0), /*hold=*/true);
    Close();
    StepSeconds(1);
    Input::InjectMouseButton(0, false);
    Step();

    ASSERT_NE(OpenBlocks(), nullptr);
    Move(gg12Top, {0, 300}, 0);  // gliding home
    Close();
    StepSeconds(1);

    ASSERT_NE(OpenBlocks(), nullptr);
    Move(gg12BaseLeft, {-50, -50}, 0);
    Move(gg12BaseRight, {50, -50}, 0);  // the combine sound's busy second pending
    Move(gg12Drill, {-50, 0}, 0);       // the drill's animation running
    Close();
    StepSeconds(1.5f);

    gg12::BuildBlockGame* game = OpenBlocks();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Board().Groups().empty()) << "a fresh board";
    EXPECT_FALSE(game->CombineBusy());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

#include "game/minigames/placement/gg12/Gg12Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::gg12 {
namespace {

// A board of R_out 400 (combine distance 100) and R_in 200 with 100-wide blocks whose handles
// stand 100 out on each side.
Gg12Block Gg12Piece(const std::string& name, Gg12Vec at) {
    Gg12Block b;
    b.name = name;
    b.pos = at;
    b.handle = {Gg12Vec{-100, 0}, Gg12Vec{100, 0}, Gg12Vec{0, 100}, Gg12Vec{0, -100}};
    return b;
}

struct Gg12Fixture {
    Gg12Board board{400, 200};
    int a, b, c, d, e;
    Gg12Fixture() {
        // a - b and c - d side by side, e to the right of b; all still outside the area.
        a = board.Add(Gg12Piece("A", {600, 0}));
        b = board.Add(Gg12Piece("B", {700, 0}));
        c = board.Add(Gg12Piece("C", {600, 300}));
        d = board.Add(Gg12Piece("D", {700, 300}));
        e = board.Add(Gg12Piece("E", {800, 0}));
        board.Link(b, Gg12Side::Left, a);
        board.Link(d, Gg12Side::Left, c);
        board.Link(e, Gg12Side::Left, b);
        board.Link(c, Gg12Side::Down, a);
    }
    void Put(int block, Gg12Vec at) {
        board.MoveBlock(block, at);
        board.Release(block);
    }
    std::vector<std::string> Members(int group) const {
        std::vector<std::string> out;
        for (int m : board.Groups().at(static_cast<size_t>(group)).blocks) out.push_back(board.Block(m).name);
        return out;
    }
};

TEST(Gg12RulesTest, ReleasingInsideOrOutsideTheArea) {
    struct Case {
        const char* name;
        Gg12Vec at;
        bool inArea;
        Gg12Vec after;
    };
    const Case cases[] = {
        {"inside", {100, 50}, true, {100, 50}},
        {"exactly at R_out is outside: back to the start", {400, 0}, false, {600, 0}},
        {"outside", {0, -450}, false, {600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg12Fixture f;
        f.board.MoveBlock(f.a, c.at);
        EXPECT_EQ(f.board.Release(f.a), c.inArea);
        EXPECT_EQ(f.board.Block(f.a).pos, c.after);
    }
}

TEST(Gg12RulesTest, CombineCasesGiveTheGroupsAndTheirNames) {
    // Single to single: B released near A's right handle snaps onto it; Group1 holds A and B.
    Gg12Fixture f;
    f.Put(f.a, {0, 0});
    f.Put(f.b, {90, 30});
    EXPECT_EQ(f.board.Block(f.b).pos, (Gg12Vec{100, 0}));
    ASSERT_EQ(f.board.Groups().size(), 1u);
    EXPECT_EQ(f.board.Groups()[0].name, "Group1");
    EXPECT_EQ(f.Members(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(f.board.Block(f.a).combined && f.board.Block(f.b).combined);
    EXPECT_EQ(f.board.TakeCombines(), (std::vector<Gg12Combine>{{f.b, f.a}}));

    // Single into a group: E near B's right handle joins Group1.
    f.Put(f.e, {210, -20});
    EXPECT_EQ(f.board.Block(f.e).pos, (Gg12Vec{200, 0}));
    EXPECT_EQ(f.Members(0), (std::vector<std::string>{"A", "B", "E"}));

    // A second group: C and D make Group2 away from Group1.
    f.Put(f.c, {-100, 250});
    f.Put(f.d, {10, 240});
    ASSERT_EQ(f.board.Groups().size(), 2u);
    EXPECT_EQ(f.board.Groups()[1].name, "Group2");
    EXPECT_EQ(f.Members(1), (std::vector<std::string>{"C", "D"}));
    f.board.TakeCombines();

    // Group to group: Group2 dragged so C lies near A's upper handle; all of it moves by C's
    // offset and joins Group1, leaving Group2 empty.
    f.board.MoveBlock(f.c, {20, 80});
    Gg12Vec dBefore = f.board.Block(f.d).pos;
    Gg12Vec cBefore = f.board.Block(f.c).pos;
    f.board.Release(f.c);
    EXPECT_EQ(f.board.Block(f.c).pos, (Gg12Vec{0, 100}));
    EXPECT_EQ(f.board.Block(f.d).pos, dBefore + (Gg12Vec{0, 100} - cBefore));
    EXPECT_EQ(f.Members(0), (std::vector<std::string>{"A", "B", "E", "C", "D"}));
    EXPECT_TRUE(f.board.Groups()[1].blocks.empty());
    EXPECT_EQ(f.board.TakeCombines(), (std::vector<Gg12Combine>{{f.c, f.a}}));
}

TEST(Gg12RulesTest, AGroupedBlockPullsASingleNeighbourOntoItsOwnHandle) {
    Gg12Fixture f;
    f.Put(f.a, {0, 0});
    f.Put(f.b, {100, 0});
    // E lies in the area beside B's right handle, then B's group is released: E comes to B.
    f.Put(f.e, {-300, -200});
    EXPECT_EQ(f.board.Block(f.e).group, -1);
    f.board.Block(f.e).pos = {190, 60};
    f.board.Release(f.a);
    EXPECT_EQ(f.board.Block(f.e).pos, (Gg12Vec{200, 0}));
    EXPECT_EQ(f.Members(0), (std::vector<std::string>{"A", "B", "E"}));
}

TEST(Gg12RulesTest, NoCombineOutsideTheAreaOrAtTheCombineDistance) {
    Gg12Fixture f;
    f.Put(f.a, {0, 0});
    f.Put(f.b, {200, 0});  // exactly 100 from A's handle: not within it
    EXPECT_TRUE(f.board.Groups().empty());
    Gg12Fixture outside;
    outside.Put(outside.a, {0, 0});
    outside.board.Block(outside.b).pos = {100, 0};  // placed on the handle but never released inside
    outside.board.CombineAction(outside.a, outside.b);
    EXPECT_TRUE(outside.board.Groups().empty());
}

TEST(Gg12RulesTest, AGroupStaysInsideTheInnerCircle) {
    Gg12Fixture f;
    f.Put(f.a, {0, 0});
    f.Put(f.b, {100, 0});
    f.board.MoveBlock(f.a, {900, 0});
    EXPECT_NEAR(f.board.GroupCentre(0).Length(), 200, 0.01f);
    EXPECT_EQ(f.board.Block(f.b).pos - f.board.Block(f.a).pos, (Gg12Vec{100, 0})) << "the group moves as one";
    f.board.Release(f.a);
    EXPECT_TRUE(f.board.Block(f.a).inArea) << "a group never leaves the area";
}

TEST(Gg12RulesTest, TheDrillLinksItsPairs) {
    struct Case {
        const char* name;
        std::vector<int> holes;  // drilled in order
        std::vector<std::vector<int>> linked;
    };
    const Case cases[] = {
        {"hole 1 alone links nothing", {1}, {{}}},
        {"hole 2 after it links pair 1 once", {1, 2}, {{}, {1}}},
        {"hole 0 links pair 0", {0}, {{0}}},
        {"hole 3 links pair 2", {3}, {{2}}},
    };
    const std::vector<Gg12Vec> places{{-200, 0}, {0, 0}, {200, 0}, {0, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gg12Fixture f;
        Gg12Drill drill(places, {f.a, f.b, f.c}, {f.c, f.d, f.e});
        for (size_t i = 0; i < c.holes.size(); ++i) {
            auto r = drill.DropAt(f.board, places[static_cast<size_t>(c.holes[i])] + Gg12Vec{10, 10}, 1);
            EXPECT_EQ(r.drop, Gg12Drill::Drop::Drilled);
            EXPECT_EQ(r.hole, c.holes[i]);
            EXPECT_EQ(r.linked, c.linked[i]);
        }
    }
    // A linked pair: the upper target becomes the lower one's upper neighbour, and back.
    Gg12Fixture f;
    Gg12Drill drill(places, {f.a, f.b, f.c}, {f.e, f.d, f.c});
    drill.DropAt(f.board, places[0], 0);
    EXPECT_EQ(f.board.Block(f.a).neighbour[static_cast<size_t>(Gg12Side::Up)], f.e);
    EXPECT_EQ(f.board.Block(f.e).neighbour[static_cast<size_t>(Gg12Side::Down)], f.a);
}

TEST(Gg12RulesTest, TheDrillGoesBackStaysOrIsBlocked) {
    Gg12Fixture f;
    Gg12Drill drill({{-200, 0}, {0, 0}}, {f.a}, {f.b});
    EXPECT_EQ(drill.DropAt(f.board, {401, 0}, 1).drop, Gg12Drill::Drop::Back) << "outside the area";
    EXPECT_EQ(drill.DropAt(f.board, {0, 300}, 1).drop, Gg12Drill::Drop::Stays) << "away from every place";
    auto blocked = drill.DropAt(f.board, {-190, 0}, 2);
    EXPECT_EQ(blocked.drop, Gg12Drill::Drop::Blocked) << "the ray found two colliders";
    EXPECT_FALSE(drill.HoleState()[0]);
    EXPECT_EQ(drill.DropAt(f.board, {-190, 0}, 1).drop, Gg12Drill::Drop::Drilled);
    EXPECT_EQ(drill.DropAt(f.board, {-190, 0}, 1).drop, Gg12Drill::Drop::Stays) << "a drilled place is not found again";
    EXPECT_EQ(drill.DropAt(f.board, {-60, 0}, 1).hole, 1);
    // Ties: the first place found wins.
    Gg12Drill tie({{-50, 0}, {50, 0}}, {}, {});
    EXPECT_EQ(tie.NearestHole({0, 0}, 100), 0);
}

TEST(Gg12RulesTest, TheConnectorRevealsTheNearestHiddenHoleAndJoinsItsBlock) {
    Gg12Board board(400, 200);
    std::vector<int> holes;
    for (int i = 0; i < 4; ++i) {
        Gg12Block hole = Gg12Piece("Hole" + std::to_string(i), {-150.f + 100.f * static_cast<float>(i), 100});
        hole.hidden = true;
        holes.push_back(board.Add(hole));
    }
    int first = board.Add(Gg12Piece("First", {0, -100}));
    int second = board.Add(Gg12Piece("Second", {-250, -100}));
    int link = board.Add(Gg12Piece("Link", {500, 500}));
    board.Release(first);
    board.Release(second);

    // Away from every hole: nothing.
    board.MoveBlock(link, {0, -300});
    EXPECT_EQ(board.ReleaseConnector(link, holes, {first, second}), std::nullopt);
    // Near the fourth hole: it joins the second block, in a new group.
    board.MoveBlock(link, {140, 90});
    EXPECT_EQ(board.ReleaseConnector(link, holes, {first, second}), holes[3]);
    EXPECT_FALSE(board.Block(holes[3]).hidden);
    EXPECT_TRUE(board.Block(link).hidden && board.Block(link).combined);
    ASSERT_EQ(board.Groups().size(), 1u);
    EXPECT_EQ(board.Groups()[0].blocks, (std::vector<int>{second, holes[3]}));
    // Near the first hole: it joins the first block.
    board.Block(link).hidden = false;
    board.MoveBlock(link, {-140, 110});
    EXPECT_EQ(board.ReleaseConnector(link, holes, {first, second}), holes[0]);
    EXPECT_EQ(board.Block(holes[0]).group, board.Block(first).group);

    EXPECT_FALSE(board.AllCombined({first, second, holes[1]}));
    EXPECT_TRUE(board.AllCombined({first, second, holes[0], holes[3]}));
}

TEST(Gg12RulesTest, TheCombineSoundPlaysAtMostOnceASecond) {
    Gg12SoundGate gate;
    EXPECT_TRUE(gate.TryPlay(0));
    EXPECT_FALSE(gate.TryPlay(0.5f));
    EXPECT_FALSE(gate.TryPlay(0.99f));
    EXPECT_TRUE(gate.TryPlay(1.0f));
    EXPECT_FALSE(gate.TryPlay(1.5f));
}

}  // namespace
}  // namespace kesh::gg12

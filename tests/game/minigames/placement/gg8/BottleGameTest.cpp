/*
 * Plays the bundled bottle game through injected mouse and touch input and reads the outcome from
 * its rules object, the bottles' transforms, and the counted sounds and posts. A test opens the
 * game, drags between the design points of places, then steps time so that the springs come to
 * rest before positions are compared. Checks made right after a release, with no time stepped,
 * look at bottles still on their way. The main test is one long run: each drag starts from the row
 * the one before it left, so its steps cannot be reordered.
 */
#include "game/minigames/placement/gg8/BottleGame.h"

#include <nlohmann/json.hpp>

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg8Id = "C1_GG8_Bottles";

// The design point of place (column c, row r from the top): 180 x 240 cells around the screen's centre.
Vector2 Gg8PlaceAt(int place) {
    // y falls as the row number rises: place 5 is column 2, row 1, so it lies at (780 + 360, 640 -
    // 240) = (1140, 400).
    return {780.f + 180.f * static_cast<float>(place % 3), 640.f - 240.f * static_cast<float>(place / 3)};
}

class BottleGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg8Id);
    }
    // Null when the window or its game object is missing, so callers assert on it before use. Each
    // opening needs a new call, as the pointer belongs to that one game.
    gg8::BottleGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg8::BottleGame>() : nullptr;
    }
    void DragPlace(int from, int to) {
        DragMouse(Gg8PlaceAt(from), Gg8PlaceAt(to));
        // One second lets the springs finish. Tests that look at a bottle in flight call DragMouse
        // themselves.
        StepSeconds(1);
    }
    static Vector3 LocalOf(gg8::BottleGame* game, int bottle) {
        // Indexed by bottle, not by place. The position is relative to the bottle's place, so zero
        // means at rest wherever that place is.
        return game->bottles[static_cast<size_t>(bottle)]->transform()->localPosition();
    }
};

TEST_F(BottleGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg8Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg8");
    EXPECT_EQ(row->rootType, "gg8.BottleGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(BottleGameTest, SwapsBySpringsUntilSortedThenUnlocks) {
    gg8::BottleGame* game = Game(OpenSettled(kGg8Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    // The index is the place and the value the bottle: place 0 holds bottle 2. The swaps below are
    // worked out from this row.
    const std::vector<int> dealt{2, 0, 1, 5, 3, 4};
    auto row = [&] {
        std::vector<int> at;
        for (int p = 0; p < 6; ++p) at.push_back(game->Rules().BottleAt(p));
        return at;
    };
    ASSERT_EQ(row(), dealt);

    // Ignored: the right button, a second finger, a drag in story mode.
    Input::InjectMouseMove(Gg8PlaceAt(0));
    // A step after each injected event gives it a frame of its own, so press, move and release are
    // handled apart.
    Step();
    Input::InjectMouseButton(1, true);
    Step();
    Input::InjectMouseMove(Gg8PlaceAt(2));
    Step();
    Input::InjectMouseButton(1, false);
    StepSeconds(1);
    // Finger 0 goes down first, far off the grid, which makes the finger over place 0 the second
    // one.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gg8PlaceAt(0));
    Step();
    Input::InjectTouch(1, TouchPhase::Moved, Gg8PlaceAt(2));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gg8PlaceAt(2));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    StepSeconds(1);
    VellicorGameManager::SetStory();
    DragPlace(0, 2);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(row(), dealt);

    // Off the grid: back to its place by a spring, no swap and no sound.
    DragMouse(Gg8PlaceAt(0), {300, 300});
    EXPECT_NE(LocalOf(game, 2).x, 0.f) << "springs, not a jump";
    StepSeconds(1);
    EXPECT_EQ(row(), dealt);
    EXPECT_EQ(LocalOf(game, 2), Vector3(0, 0, 0));
    // On its own place: no sound either.
    DragMouse(Gg8PlaceAt(0), Gg8PlaceAt(0) + Vector2(40, 30));
    StepSeconds(1);
    // The count runs over the whole test, so zero here covers both the drop off the grid and this
    // one.
    EXPECT_EQ(Sounds("demo_pop"), 0);

    // A swap: both bottles spring to their new places, with one sound.
    DragMouse(Gg8PlaceAt(0), Gg8PlaceAt(2));
    EXPECT_EQ(Sounds("demo_pop"), 1);
    EXPECT_EQ(game->Rules().BottleAt(2), 2);
    EXPECT_EQ(game->Rules().BottleAt(0), 1);
    // Bottle 1 comes from place 2, which is 360 to the right of place 0, so its offset from its
    // new place starts near +360. The message counts from one.
    EXPECT_GT(LocalOf(game, 1).x, 100.f) << "bottle 2 starts its way from place 3";
    EXPECT_NE(LocalOf(game, 2), Vector3(0, 0, 0));
    StepSeconds(1);
    EXPECT_EQ(LocalOf(game, 1), Vector3(0, 0, 0));
    EXPECT_EQ(LocalOf(game, 2), Vector3(0, 0, 0));

    // The row is now 1 0 2 5 3 4. This drag makes it 0 1 2 5 3 4, the next 0 1 2 4 3 5, and only
    // the swap of places 3 and 4 sorts it.
    DragPlace(0, 1);
    DragPlace(3, 5);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    DragPlace(3, 4);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    EXPECT_EQ(GameStatus(kGg8Id), 1);
    // Solved: no more drags.
    VellicorGameManager::SetPlay();
    DragPlace(0, 5);
    EXPECT_TRUE(game->Rules().IsSorted());
}

TEST_F(BottleGameTest, APreSortedGridIsSolvedByItsFirstDrop) {
    const std::string path = "Resources/Prefabs/MiniGame/C1_GG8_Bottles.json";
    std::ifstream in(SourceDir() / "content" / path);
    nlohmann::json doc = nlohmann::json::parse(in);
    for (auto& component : doc["root"]["components"])
        if (component["type"] == "gg8.BottleGame") component["fields"]["order"] = {0, 1, 2, 3, 4, 5};
    // The changed template must be written before the game is opened, since the order is read from
    // it.
    WriteContent(path, doc.dump());
    gg8::BottleGame* game = Game(OpenSettled(kGg8Id));
    ASSERT_NE(game, nullptr);
    // Opening does not judge the row. The first drop does, even one that swaps nothing.
    EXPECT_FALSE(game->Solved());
    DragMouse(Gg8PlaceAt(4), {200, 900});  // off the grid
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
}

TEST_F(BottleGameTest, ClosedMidDragAndMidSpring) {
    ASSERT_NE(Game(OpenSettled(kGg8Id)), nullptr);
    DragMouse(Gg8PlaceAt(0), Gg8PlaceAt(2), /*hold=*/true);
    ASSERT_TRUE(KeshDragInput::currentDrag());
    Close();
    StepSeconds(1);
    EXPECT_FALSE(KeshDragInput::currentDrag());
    // The button is still down from the held drag. Letting it go here, with no drag left, also
    // leaves it up for the next game.
    Input::InjectMouseButton(0, false);
    Step();

    // Mid-spring: a swap, then the close at once.
    gg8::BottleGame* game = Game(OpenSettled(kGg8Id));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().BottleAt(0), 2) << "a fresh game";
    DragMouse(Gg8PlaceAt(0), Gg8PlaceAt(2));
    Close();
    StepSeconds(1);

    game = Game(OpenSettled(kGg8Id));
    ASSERT_NE(game, nullptr);
    DragPlace(0, 2);
    EXPECT_EQ(game->Rules().BottleAt(2), 2);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

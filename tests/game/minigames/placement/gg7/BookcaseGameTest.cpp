#include "game/minigames/placement/gg7/BookcaseGame.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGg7Id = "C1_GG7_Bookcase";
// Design points of the template's shelves (a click on the shelf beyond its books) and of the book
// at offset `units` of shelf `shelf`, `width` units wide.
const float kGg7ShelfY[3] = {90, -110, -310};
Vector2 Gg7Shelf(int shelf) { return {1050, 540 + kGg7ShelfY[shelf] + 55}; }
Vector2 Gg7Book(int shelf, int units, int width = 1) {
    return {660.f + 60.f * static_cast<float>(units) + 30.f * static_cast<float>(width), 540 + kGg7ShelfY[shelf] + 55};
}

class BookcaseGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGg7Id);
    }
    gg7::BookcaseGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gg7::BookcaseGame>() : nullptr;
    }
    void ClickAt(Vector2 at, int button = 0) {
        Click(at.x, at.y, button);
        StepSeconds(0.6f);
    }
    static float LiftOf(gg7::BookcaseGame* game, int book) {
        return game->books[static_cast<size_t>(book)]->transform()->localPosition().y;
    }
    static std::vector<int> On(gg7::BookcaseGame* game, int shelf) { return game->Rules().BooksOn(shelf); }
};

TEST_F(BookcaseGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGg7Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg7");
    EXPECT_EQ(row->rootType, "gg7.BookcaseGame");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(BookcaseGameTest, ClicksLiftLowerAndMoveBooksAndTheWinTestWaitsItsDelay) {
    gg7::BookcaseGame* game = Game(OpenSettled(kGg7Id));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(On(game, 0), (std::vector<int>{0, 3, 5}));
    ASSERT_EQ(On(game, 1), (std::vector<int>{6, 1, 4}));

    // The right button does nothing; a click lifts, a second click on the same book lowers.
    ClickAt(Gg7Book(0, 0), 1);
    EXPECT_EQ(game->Lifted(), -1);
    ClickAt(Gg7Book(0, 0));
    EXPECT_EQ(game->Lifted(), 0);
    EXPECT_FLOAT_EQ(LiftOf(game, 0), gg7::BookcaseGame::liftHeight);
    ClickAt(Gg7Book(0, 0) + Vector2(0, 45));
    EXPECT_EQ(game->Lifted(), -1);
    EXPECT_FLOAT_EQ(LiftOf(game, 0), 0.f);
    EXPECT_EQ(Sounds("demo_pop"), 2);

    // A click on a book of another shelf while one is lifted moves the lifted one there, never
    // lifting the clicked one; too wide for that shelf, it is lowered where it stands.
    ClickAt(Gg7Book(0, 1, 2));
    ClickAt(Gg7Book(1, 0));
    EXPECT_EQ(game->Lifted(), -1);
    EXPECT_EQ(On(game, 0), (std::vector<int>{0, 3, 5}));
    EXPECT_FLOAT_EQ(LiftOf(game, 6), 0.f);
    EXPECT_EQ(Sounds("demo_latch"), 0);

    // Oranges to shelf 3 (the others close up), the last blue to shelf 1, the green to shelf 2.
    ClickAt(Gg7Book(0, 0));
    ClickAt(Gg7Book(2, 0));
    EXPECT_EQ(On(game, 0), (std::vector<int>{3, 5}));
    EXPECT_EQ(On(game, 2), (std::vector<int>{2, 0}));
    EXPECT_FLOAT_EQ(game->books[3]->transform()->localPosition().x, 0.f) << "closed up";
    EXPECT_FLOAT_EQ(game->books[0]->transform()->localPosition().x, 60.f);
    ClickAt(Gg7Book(1, 1));
    ClickAt(Gg7Shelf(2));
    ClickAt(Gg7Book(1, 1, 2));
    ClickAt(Gg7Shelf(0));
    EXPECT_EQ(On(game, 0), (std::vector<int>{3, 5, 4}));
    EXPECT_EQ(Sounds("demo_latch"), 3);
    StepSeconds(1);
    EXPECT_FALSE(game->Solved()) << "each move's win test judged the shelves unsorted";

    Click(Gg7Book(0, 2).x, Gg7Book(0, 2).y + 15);
    Step();
    Click(Gg7Shelf(1).x, Gg7Shelf(1).y);
    StepSeconds(0.5f);
    EXPECT_EQ(On(game, 1), (std::vector<int>{6, 5}));
    EXPECT_TRUE(game->Rules().IsSorted());
    EXPECT_FALSE(game->Solved()) << "the win test waits a second";
    StepSeconds(0.6f);
    EXPECT_TRUE(game->Solved());
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGg7Id), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BookcaseGameTest, ClosedMidTweenAndBeforeTheWinTest) {
    gg7::BookcaseGame* game = Game(OpenSettled(kGg7Id));
    ASSERT_NE(game, nullptr);
    Click(Gg7Book(0, 0).x, Gg7Book(0, 0).y);
    Step();
    Click(Gg7Shelf(2).x, Gg7Shelf(2).y);
    Step();
    Close();  // the book bouncing down, the others closing up, the win test pending
    StepSeconds(2);

    game = Game(OpenSettled(kGg7Id));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(On(game, 0), (std::vector<int>{0, 3, 5})) << "a fresh game";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

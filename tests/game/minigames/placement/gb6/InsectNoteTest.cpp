#include "game/minigames/placement/gb6/InsectNote.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* kGb6NoteId = "C1_GB6_Insects";
// The template as screen points: a page's cards in card order, its places in place order and the
// next-page button. Page 1's cards: the wrong one for place 1, then the right ones for places 1 to
// 3; page 2's and page 3's cards are the right ones for places 1 to 4 and 1 to 6.
const Vector2 kGb6Card[7] = {{410, 720}, {560, 720}, {710, 720}, {410, 560}, {560, 560}, {710, 560}, {410, 400}};
const Vector2 kGb6Place[6] = {{1160, 720}, {1310, 720}, {1460, 720}, {1160, 560}, {1310, 560}, {1460, 560}};
const Vector2 kGb6Next{1460, 220};

class Gb6InsectNoteTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(kGb6NoteId);
    }
    gb6::InsectNoteGame* Game(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<gb6::InsectNoteGame>() : nullptr;
    }
    static Vector2 ScreenOf(gb6::InsectNoteGame* game, Transform* t) {
        Vector3 local = game->transform()->InverseTransformPoint(t->position());
        return {960.f + local.x, 540.f + local.y};
    }
    // Card `card` of page `page`, as listed in the game (page 1 has 4 cards, page 2 has 4).
    static gb6::NoteCard* Card(gb6::InsectNoteGame* game, int page, int card) {
        const int first[3] = {0, 4, 8};
        return game->cards[static_cast<size_t>(first[page] + card)].get();
    }
    void Put(int card, int place) {
        DragMouse(kGb6Card[card], kGb6Place[place] + Vector2(20, -15));
        StepSeconds(0.5f);
    }
    static float PartAlpha(gb6::NoteCard* card) { return card->parts[0]->color.a; }
};

TEST_F(Gb6InsectNoteTest, CardsOnTheirPlacesPassAPageItsButtonTurnsToTheNextAndTheLastSolves) {
    const MiniGameRow* row = MiniGameRegistry::Find(kGb6NoteId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
    gb6::InsectNoteGame* game = Game(OpenSettled(kGb6NoteId));
    ASSERT_NE(game, nullptr) << log.Joined();
    ASSERT_EQ(game->cards.size(), 14u);

    // A card let go over another card's place, and one let go on the right page: neither holds a
    // place; the one on the left springs back to the stack.
    DragMouse(kGb6Card[2], kGb6Place[0]);
    StepSeconds(0.5f);
    EXPECT_EQ(game->Rules().Holder(0, 0), -1);
    EXPECT_EQ(Card(game, 0, 2)->transform()->parent(), game->rightArea.get()) << "it lies on the right page";
    DragMouse(kGb6Place[0], {600, 300});
    StepSeconds(1);
    EXPECT_NEAR(ScreenOf(game, Card(game, 0, 2)->transform()).x, kGb6Card[2].x, 0.5f) << "sprung back";

    // The wrong card holds place 1 (its legs fade in); the right one sends it back, legs fading out.
    Put(0, 0);
    EXPECT_EQ(game->Rules().Holder(0, 0), 0);
    EXPECT_FLOAT_EQ(PartAlpha(Card(game, 0, 0)), 1.f);
    EXPECT_NEAR(ScreenOf(game, Card(game, 0, 0)->transform()).x, kGb6Place[0].x, 0.5f) << "sprung onto the place";
    Put(2, 1);
    Put(3, 2);
    EXPECT_EQ(game->CurLevel, 0) << "a wrong card holds place 1";
    EXPECT_FALSE(game->button1->gameObject()->activeSelf());
    Put(1, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(game->Rules().Holder(0, 0), 1);
    EXPECT_FALSE(Card(game, 0, 0)->parts[0]->gameObject()->activeSelf()) << "its legs faded out";
    EXPECT_NEAR(ScreenOf(game, Card(game, 0, 0)->transform()).x, kGb6Card[0].x, 0.5f) << "back in the stack";
    EXPECT_EQ(game->CurLevel, 1);
    EXPECT_TRUE(game->button1->gameObject()->activeSelf());
    EXPECT_EQ(Sounds("demo_pop"), 4);

    // The right button turns nothing; the left turns to page 2, whose group fades in.
    Click(kGb6Next.x, kGb6Next.y, 1);
    EXPECT_FALSE(game->Turning());
    Click(kGb6Next.x, kGb6Next.y);
    EXPECT_TRUE(game->Turning());
    StepSeconds(1);
    EXPECT_FALSE(game->Turning());
    EXPECT_FALSE(game->levels[0]->activeSelf());
    EXPECT_TRUE(game->levels[1]->activeSelf());
    EXPECT_FLOAT_EQ(game->canvasGroupList[1]->Alpha(), 1.f) << "the page turned to fades in";
    EXPECT_FLOAT_EQ(game->canvasGroupList[0]->Alpha(), 0.f);

    for (int k = 0; k < 4; ++k) Put(k, k);
    EXPECT_EQ(game->CurLevel, 2);
    Click(kGb6Next.x, kGb6Next.y);
    StepSeconds(1);
    EXPECT_TRUE(game->levels[2]->activeSelf());
    EXPECT_FLOAT_EQ(game->canvasGroupList[2]->Alpha(), 1.f);
    for (int k = 0; k < 5; ++k) Put(k, k);
    DragMouse(kGb6Card[5], kGb6Place[5]);
    EXPECT_EQ(game->CurLevel, 3);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0) << "Unlock waits half a second";
    StepSeconds(0.6f);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(1);
    EXPECT_EQ(GameStatus(kGb6NoteId), 1);
    EXPECT_EQ(Errors(), "");
}

TEST_F(Gb6InsectNoteTest, ClosedMidSpringAndMidTurn) {
    gb6::InsectNoteGame* game = Game(OpenSettled(kGb6NoteId));
    ASSERT_NE(game, nullptr);
    for (int k = 1; k < 4; ++k) Put(k, k - 1);
    Click(kGb6Next.x, kGb6Next.y);
    ASSERT_TRUE(game->Turning());
    Close();
    StepSeconds(1);
    game = Game(OpenSettled(kGb6NoteId));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->CurLevel, 0) << "a fresh note";
    DragMouse(kGb6Card[1], kGb6Place[0]);
    Close();  // the card springing onto its place, its legs fading in
    StepSeconds(1);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

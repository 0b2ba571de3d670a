#include "game/minigames/skill/viewers/BookViewer.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* bookId = "C1_GB26_Book";
// The template's buttons.
constexpr Vector2 kGb26Back{580, 195}, kGb26Close{960, 195}, kGb26Next{1340, 195};

class BookViewerTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(bookId);
    }
    viewers::BookViewer* Book(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<viewers::BookViewer>() : nullptr;
    }
    void ClickAt(Vector2 p, int button = 0) { Click(p.x, p.y, button); }
    float Alpha(viewers::BookViewer* book, int page) const { return page == 1 ? book->pg->alpha : book->pg2->alpha; }
};

TEST_F(BookViewerTest, TheRegistryRowIsAViewer) {
    const MiniGameRow* row = MiniGameRegistry::Find(bookId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "viewers");
    EXPECT_EQ(row->rootType, "viewers.BookViewer");
    EXPECT_EQ(row->style, ReportStyle::Viewer);
}

TEST_F(BookViewerTest, PagesTurnOnceEachAndTheCloseClosesTheWindow) {
    viewers::BookViewer* book = Book(OpenSettled(bookId));
    ASSERT_NE(book, nullptr) << log.Joined();
    EXPECT_EQ(book->Pages().Page(), 1);
    EXPECT_NEAR(Alpha(book, 1), 1, 1e-3f);
    EXPECT_FALSE(book->leftBtn->activeSelf());

    // Story mode and the right button of the mouse turn nothing.
    VellicorGameManager::SetStory();
    ClickAt(kGb26Next);
    VellicorGameManager::SetPlay();
    ClickAt(kGb26Next, 1);
    EXPECT_EQ(book->Pages().Page(), 1);

    // A double click on Next turns once; Close during the turn is ignored.
    ClickAt(kGb26Next);
    EXPECT_TRUE(book->Lock());
    ClickAt(kGb26Next);
    book->OnClickRight();  // bound twice by mistake: still one turn
    ClickAt(kGb26Close);
    StepSeconds(0.7f);
    EXPECT_EQ(book->Pages().Page(), 2);
    EXPECT_FALSE(book->Lock());
    EXPECT_TRUE(Shown());
    StepSeconds(0.4f);
    EXPECT_NEAR(Alpha(book, 2), 1, 1e-3f);
    EXPECT_NEAR(Alpha(book, 1), 0, 1e-3f);
    EXPECT_TRUE(book->leftBtn->activeSelf());
    EXPECT_FALSE(book->rightBtn->activeSelf());
    EXPECT_NEAR(book->leaf->localScale().x, -1, 1e-3f);

    // Back, with a second click while it turns.
    ClickAt(kGb26Back);
    ClickAt(kGb26Back);
    StepSeconds(1.1f);
    EXPECT_EQ(book->Pages().Page(), 1);
    EXPECT_NEAR(book->leaf->localScale().x, 1, 1e-3f);
    // The fade-only pair.
    book->OnClickRight02();
    book->OnClickRight02();
    StepSeconds(0.4f);
    EXPECT_EQ(book->Pages().Page(), 2);
    book->OnClickLeft02();
    StepSeconds(0.4f);
    EXPECT_EQ(book->Pages().Page(), 1);

    // Close: the pages fade, the book shuts, then the window closes. Nothing is reported.
    ClickAt(kGb26Close);
    ClickAt(kGb26Close);
    EXPECT_TRUE(Shown());
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowStatus(bookId), 2);
    EXPECT_EQ(Posts("OnMGStoryModel") + Posts("OnBubbleBoxClosed"), 1) << "only the window's own close post";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BookViewerTest, ClosedByOtherMeansMidTurnOrMidClose) {
    // The window closed during a turn: the turn's steps go with the book.
    ASSERT_NE(Book(OpenSettled(bookId)), nullptr);
    ClickAt(kGb26Next);
    StepSeconds(0.2f);
    Close();
    StepSeconds(1.5f);
    EXPECT_FALSE(Shown());

    // The window closed during the book's close: its end closes nothing more.
    ASSERT_NE(Book(OpenSettled(bookId)), nullptr);
    ClickAt(kGb26Close);
    StepSeconds(0.1f);
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowStatus(bookId), 2);

    // Reopened: a fresh book on its first page.
    viewers::BookViewer* book = Book(OpenSettled(bookId));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Pages().Page(), 1);
}

}  // namespace
}  // namespace kesh::test

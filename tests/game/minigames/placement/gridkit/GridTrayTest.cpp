/*
 * Tests a paged tray of pieces: its buttons move an index, the content strip slides to bring that
 * child into view, and the buttons show only while there is somewhere to go. The fixture builds
 * the tray by hand, links content and buttons, and lays it out before a test starts. Further tests
 * insert a piece at the current index, turn the piece in view together with its board footprint,
 * and take the last piece out.
 */
#include "game/minigames/placement/GridTray.h"

#include <string>

#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/GridPiece.h"

#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using gridkit::GridTray;

// A horizontal tray of three pieces, 120 apart, with its next and last buttons clicked as a player
// clicks them.
class GridTrayTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        RectTransform* holder = Box("Tray", {0, -200}, {120, 120}, nullptr, false);
        tray = holder->gameObject()->AddComponent<GridTray>();
        content = Box("Content", {0, 0}, {120, 120}, holder, false);
        // The order of the children is the order of paging: child i stands at x = 120 * i inside
        // the content.
        for (const char* name : {"A", "B", "C"}) Box(name, {0, 0}, {100, 100}, content);
        tray->content = Ptr<RectTransform>(content);
        tray->buttonNext = Ptr<Button>(AddButton("Next", {200, -200}));
        tray->buttonLast = Ptr<Button>(AddButton("Last", {-200, -200}));
        tray->Layout();
        Step();
    }
    Button* AddButton(const char* name, Vector2 at) {
        RectTransform* rect = Box(name, at, {60, 60});
        return rect->gameObject()->AddComponent<Button>();
    }
    bool Shown(const Ptr<Button>& b) const { return b->gameObject()->activeSelf(); }

    GridTray* tray = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(GridTrayTest, ButtonsPageToTheEndsOnly) {
    struct Case {
        const char* click;  // "" to only look
        int index;
        bool last, next;
    };
    // The cases share one tray and run in order, each starting at the index the one before left.
    // They never click a hidden button.
    const Case cases[] = {
        {"", 0, false, true},      {"Next", 1, true, true}, {"Next", 2, true, false},
        {"Last", 1, true, true},   {"Last", 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.click) + " to " + std::to_string(c.index));
        if (*c.click) Click(ScreenOf((std::string(c.click) == "Next" ? tray->buttonNext : tray->buttonLast)->transform()));
        // The content slides to its new position, so time has to pass before its x is read.
        StepSeconds(0.5f);
        EXPECT_EQ(tray->CurIndex(), c.index);
        EXPECT_EQ(Shown(tray->buttonLast), c.last);
        EXPECT_EQ(Shown(tray->buttonNext), c.next);
        // The content moves against the index: at index 2 it stands at -240, which brings the
        // child at 240 into view.
        EXPECT_NEAR(content->localPosition().x, -120.f * static_cast<float>(c.index), 0.5f);
    }
}

TEST_F(GridTrayTest, InsertsAtThePositionInView) {
    Click(ScreenOf(tray->buttonNext->transform()));
    RectTransform* back = Box("Back", {400, 300}, {100, 100});
    tray->Insert(back);
    ASSERT_EQ(content->childCount(), 4);
    // The new piece takes index 1, the one in view, and the pieces from there on move up by one,
    // so C ends as child 3 at 3 * 120 = 360.
    EXPECT_EQ(content->GetChild(1), back);
    EXPECT_NEAR(back->localPosition().x, 120.f, 0.5f);
    EXPECT_NEAR(content->GetChild(3)->localPosition().x, 360.f, 0.5f);
    EXPECT_TRUE(Shown(tray->buttonNext));  // four now: the last two still ahead
    // A destroyed button leaves the pager working.
    Destroy(tray->buttonLast->gameObject());
    Step();
    // Called directly rather than by a mouse click. The index was still 1 after the insert, so it
    // becomes 2.
    tray->ClickNext();
    EXPECT_EQ(tray->CurIndex(), 2);
}

TEST_F(GridTrayTest, RotateTurnsThePieceInViewFootprintAndAll) {
    auto* board = Box("Board", {300, 0}, {300, 300}, nullptr, false)->gameObject()->AddComponent<gridkit::GridBoard>();
    std::vector<gridkit::GridPiece*> pieces;
    for (int i = 0; i < 3; ++i) {
        auto* piece = content->GetChild(i)->gameObject()->AddComponent<gridkit::GridPiece>();
        piece->board = Ptr<gridkit::GridBoard>(board);
        // Three cells in a line, so that a quarter turn gives a visibly different footprint.
        piece->posList = {{0, 0}, {1, 0}, {2, 0}};
        pieces.push_back(piece);
    }
    tray->buttonRotate = Ptr<Button>(AddButton("Rotate", {0, -350}));
    tray->hideOutOfView = true;
    // The rotate button and hideOutOfView are set after the fixture's own step, so OnStart is
    // called by hand for the tray to take them up.
    tray->OnStart();
    Step();
    // Only the piece in view shows.
    EXPECT_TRUE(pieces[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pieces[1]->gameObject()->activeSelf());

    Click(ScreenOf(tray->buttonRotate->transform()));
    // Rows count downwards, so a clockwise quarter turn sends the cell at (2, 0) to (0, 2). The
    // transform agrees: -90 degrees reads as 270.
    EXPECT_EQ(pieces[0]->Footprint(), (kit::Footprint{{0, 0}, {0, 1}, {0, 2}}));
    // The board's model is asked by the piece's id and must give the turned footprint too, or the
    // board and the piece would disagree about its cells.
    EXPECT_EQ(board->Model().FootprintOf(pieces[0]->Id()), pieces[0]->Footprint());
    EXPECT_NEAR(pieces[0]->transform()->localEulerAngles().z, 270.f, 0.01f);
    EXPECT_EQ(pieces[1]->Footprint(), (kit::Footprint{{0, 0}, {1, 0}, {2, 0}})) << "only the piece in view turns";
    // Three more turns make four in all, a full circle back to the first footprint.
    for (int k = 0; k < 3; ++k) Click(ScreenOf(tray->buttonRotate->transform()));
    EXPECT_EQ(pieces[0]->Footprint(), (kit::Footprint{{0, 0}, {1, 0}, {2, 0}}));

    // Paged on, the view shows the next piece; with the last one taken out the tray steps back.
    tray->ClickNext();
    tray->ClickNext();
    EXPECT_TRUE(pieces[2]->gameObject()->activeSelf());
    EXPECT_FALSE(pieces[0]->gameObject()->activeSelf());
    // With C moved out from under the content two children remain, so index 2 points past the end
    // until StepBackIfPast brings it to 1 and shows B.
    pieces[2]->transform()->SetParent(canvas->transform(), true);
    tray->StepBackIfPast();
    EXPECT_EQ(tray->CurIndex(), 1);
    EXPECT_TRUE(pieces[1]->gameObject()->activeSelf());
    tray->RotateAt(5);  // no piece there: nothing
}

}  // namespace
}  // namespace kesh::test

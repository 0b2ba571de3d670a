#include "game/minigames/skill/viewers/DiaryGameControl.h"

#include "framework/media/skeleton/SpineEntity.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/world/areas/SpineAreas.h"
#include "game/world/status/GameStatusExtension.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* diaryId = "C1_DIARY_Viewer";
// The template's click points: the shut diary, the buttons below it and the panel's background.
constexpr Vector2 kDiaryCover{960, 550}, kDiaryBack{580, 195}, kDiaryClose{960, 195}, kDiaryNext{1340, 195},
    kDiaryBackground{410, 540};

class DiaryGameControlTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(diaryId);
        CopyContent(SourceDir() / "content", "Resources/Skeletons/DIARY/Diary.skeleton.json");
    }
    static void SolveBeads() { GameStatusExtension::SetStatus(StatusParam(SaveType::MiniGame, "C1_BEAD_Chain", "1")); }
    viewers::DiaryGameControl* Diary(UI_MiniGameWindow* window) const {
        return window && window->gameGo ? window->gameGo->GetComponent<viewers::DiaryGameControl>() : nullptr;
    }
    void ClickAt(Vector2 p, int button = 0) { Click(p.x, p.y, button); }
    static std::string Anim(viewers::DiaryGameControl* diary) { return diary->diaryGM->_seDiary->AnimationName(); }
    static float Alpha(viewers::DiaryGameControl* diary, int page) {
        return page == 1 ? diary->pageGroup->alpha : diary->pageGroup2->alpha;
    }
};

TEST_F(DiaryGameControlTest, TheRegistryRowIsAViewer) {
    const MiniGameRow* row = MiniGameRegistry::Find(diaryId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "viewers");
    EXPECT_EQ(row->rootType, "viewers.DiaryGameControl");
    EXPECT_EQ(row->style, ReportStyle::Viewer);
}

TEST_F(DiaryGameControlTest, TheClaspHoldsUntilTheBeadsAreInOrder) {
    viewers::DiaryGameControl* diary = Diary(OpenSettled(diaryId));
    ASSERT_NE(diary, nullptr) << log.Joined();
    EXPECT_EQ(Anim(diary), "idle");
    EXPECT_FALSE(diary->diaryGM->BeadsCanOpen());

    // The lock plays and the diary stays shut, however often it is clicked.
    ClickAt(kDiaryCover);
    EXPECT_EQ(Anim(diary), "lock");
    StepSeconds(0.8f);
    EXPECT_EQ(Anim(diary), "idle");
    ClickAt(kDiaryCover);
    StepSeconds(0.8f);
    EXPECT_EQ(diary->Pages().State(), viewers::ViewerState::Shut);
    EXPECT_TRUE(diary->cover->activeSelf());
    EXPECT_FALSE(diary->bgClose->activeSelf());
    EXPECT_FALSE(diary->rightBtn->activeSelf());
    EXPECT_NEAR(Alpha(diary, 1), 0, 1e-3f);
    // Nothing closes it but the window.
    ClickAt(kDiaryClose);
    StepSeconds(0.8f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Errors(), "");
}

TEST_F(DiaryGameControlTest, OpenedPagesTurnOnceEachAndTheCloseClosesTheWindow) {
    SolveBeads();
    viewers::DiaryGameControl* diary = Diary(OpenSettled(diaryId));
    ASSERT_NE(diary, nullptr) << log.Joined();
    EXPECT_TRUE(diary->diaryGM->BeadsCanOpen());

    // Story mode and the right button of the mouse open nothing.
    VellicorGameManager::SetStory();
    ClickAt(kDiaryCover);
    VellicorGameManager::SetPlay();
    ClickAt(kDiaryCover, 1);
    EXPECT_EQ(Anim(diary), "idle");

    // Opened, with a second click while it opens.
    ClickAt(kDiaryCover);
    EXPECT_EQ(Anim(diary), "open");
    EXPECT_TRUE(diary->diaryGM->Lock);
    diary->OpenDiary();
    StepSeconds(0.7f);
    EXPECT_EQ(Anim(diary), "openLoop");
    EXPECT_EQ(diary->Pages().Page(), 1);
    EXPECT_FALSE(diary->cover->activeSelf());
    EXPECT_TRUE(diary->bgClose->activeSelf());
    StepSeconds(0.4f);
    EXPECT_NEAR(Alpha(diary, 1), 1, 1e-3f);
    EXPECT_NEAR(diary->spread->alpha, 1, 1e-3f);
    EXPECT_TRUE(diary->rightBtn->activeSelf());
    EXPECT_FALSE(diary->leftBtn->activeSelf());

    // A double click on Next turns once; Back and Close during the turn change nothing.
    ClickAt(kDiaryNext);
    EXPECT_EQ(Anim(diary), "nextPage");
    EXPECT_TRUE(diary->mapGetArea->activeSelf());
    ClickAt(kDiaryNext);
    diary->OnClickLeft();
    ClickAt(kDiaryClose);
    diary->CloseDiary();
    StepSeconds(0.7f);
    EXPECT_EQ(Anim(diary), "mapLoop");
    EXPECT_EQ(diary->Pages().Page(), 2);
    EXPECT_TRUE(Shown());
    StepSeconds(0.4f);
    EXPECT_NEAR(Alpha(diary, 2), 1, 1e-3f);
    EXPECT_NEAR(Alpha(diary, 1), 0, 1e-3f);
    EXPECT_TRUE(diary->leftBtn->activeSelf());
    EXPECT_FALSE(diary->rightBtn->activeSelf());
    EXPECT_NEAR(diary->leaf->localScale().x, -1, 1e-3f) << "turned once";

    // Back, with a second click while it turns: the map goes with the second page.
    ClickAt(kDiaryBack);
    ClickAt(kDiaryBack);
    EXPECT_FALSE(diary->mapGetArea->activeSelf());
    StepSeconds(1.1f);
    EXPECT_EQ(Anim(diary), "openLoop");
    EXPECT_EQ(diary->Pages().Page(), 1);
    EXPECT_NEAR(Alpha(diary, 1), 1, 1e-3f);
    EXPECT_NEAR(diary->leaf->localScale().x, 1, 1e-3f);
    EXPECT_TRUE(diary->rightBtn->activeSelf());

    // The background closes it: the pages fade, the diary shuts, then the window closes.
    ClickAt(kDiaryBackground);
    EXPECT_EQ(Anim(diary), "close");
    ClickAt(kDiaryClose);
    EXPECT_TRUE(Shown());
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowStatus(diaryId), 2);
    EXPECT_EQ(Posts("OnMGStoryModel") + Posts("OnBubbleBoxClosed"), 1) << "only the window's own close post";
    EXPECT_EQ(Errors(), "");
}

TEST_F(DiaryGameControlTest, ClosedByOtherMeansMidTurnOrMidCloseAndWithoutItsDiary) {
    SolveBeads();
    // The window closed during a turn: the turn's end goes with the diary.
    viewers::DiaryGameControl* diary = Diary(OpenSettled(diaryId));
    ASSERT_NE(diary, nullptr);
    ClickAt(kDiaryCover);
    StepSeconds(1.1f);
    ClickAt(kDiaryNext);
    StepSeconds(0.2f);
    Close();
    StepSeconds(1.5f);
    EXPECT_FALSE(Shown());

    // The window closed during the diary's close: its end closes nothing more, not even a window
    // opened since.
    diary = Diary(OpenSettled(diaryId));
    ASSERT_NE(diary, nullptr);
    ClickAt(kDiaryCover);
    StepSeconds(1.1f);
    ClickAt(kDiaryClose);
    StepSeconds(0.1f);
    Close();
    StepSeconds(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WindowStatus(diaryId), 2);

    // Reopened: a fresh diary, shut. Its diary object gone, every click is refused.
    diary = Diary(OpenSettled(diaryId));
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->Pages().State(), viewers::ViewerState::Shut);
    Destroy(diary->diaryGM->gameObject());
    Step();
    EXPECT_FALSE(diary->diaryGM);
    for (Vector2 p : {kDiaryCover, kDiaryNext, kDiaryBack, kDiaryClose, kDiaryBackground}) ClickAt(p);
    diary->OpenDiary();
    diary->OnClickLock();
    StepSeconds(1);
    EXPECT_EQ(diary->Pages().State(), viewers::ViewerState::Shut);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

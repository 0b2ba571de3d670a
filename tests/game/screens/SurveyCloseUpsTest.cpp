/*
 * Drives close-up scripts frame by frame: a globe and a book that play skeleton animations, a shop
 * tip that slides and fades, and two components that open the survey window. The fixture writes
 * the content files, starts the root, and the tests then fill a component's fields, activate or
 * click it, and step time past its animation. The scripts refuse input while they are busy, so the
 * length of a step decides whether the next click counts. Sounds are observed through log
 * warnings, and survey openings through the window's id and the start point of its tween.
 */
#include "game/screens/SurveyCloseUps.h"

#include "game/screens/UI_FormWindow.h"
#include "tests/game/screens/DiaryFixture.h"

namespace kesh::test {
namespace {

// Close-up scripts on the diary fixture's skeleton (every animation 0.3 s) and the survey window.
class SurveyCloseUpsTest : public DiaryTest {
protected:
    void SetUp() override {
        DiaryTest::SetUp();
        // The empty parameter list makes a request for a sound end in a warning that names its id,
        // which is what Sounds counts.
        WriteContent("Resources/AudioSystemSetting.json", R"({"type": "AudioSystemSetting", "fields": {"audioParams": []}})");
        // The refs bind the window's child and tweenPos fields to the Content object and its
        // TweenPosition, whose start point the area test reads.
        WriteContent("Resources/Windows/Survey.json",
                     R"({"root": {"name": "Survey", "active": false, "rectTransform": {"sizeDelta": [400, 300]},
            "components": [{"type": "UI_SurveyWindow", "fields": {"child": {"ref": 2}, "tweenPos": {"ref": 3}}}],
            "children": [{"id": 2, "name": "Content", "rectTransform": {},
              "components": [{"type": "TweenPosition", "id": 3, "enabled": false}]}]}})");
        StartRoot();
    }
    // The count covers the whole test, so callers compare it with a running total.
    int Sounds(const char* id) const { return log.Count(LogType::Warning, std::string("[音效参数未初始化]:") + id); }
    // The cast gives null for a missing window or one of another type, so tests check that the
    // survey is open before they dereference it.
    static UI_SurveyWindow* Survey() { return dynamic_cast<UI_SurveyWindow*>(GUIControl::GetWindow(ScreenName::Survey)); }
    // The wait carries the closing to its end, so a following OnClick opens the window afresh.
    void CloseSurvey() {
        GUIControl::CloseAllWindows();
        StepSeconds(0.6f);
    }
};

TEST_F(SurveyCloseUpsTest, TheSnowGlobePlaysItsNextAnimationPerClickAndIgnoresClicksWhileItPlays) {
    GameObject* go = SkeletonObject("Globe");
    auto* globe = go->AddComponent<SnowGlobeSG2>();
    globe->animName = {"loop1", "loop2", "loop3"};
    globe->audioId = "snow";
    go->SetActive(true);
    Step();
    // The first entry counts as already shown, so the first click plays index 1. The sequence is
    // then 1, 2, 0, 1, wrapping after the third name.
    const char* expected[] = {"loop2", "loop3", "loop1", "loop2"};
    int clicks = 0;
    for (const char* anim : expected) {
        SCOPED_TRACE(anim);
        globe->ClickPlay();
        ++clicks;
        EXPECT_EQ(Anim(go), anim);
        EXPECT_TRUE(globe->Lock);
        globe->ClickPlay();  // while it plays
        EXPECT_EQ(Anim(go), anim);
        EXPECT_EQ(Sounds("snow"), clicks) << "an ignored click plays no sound";
        // Longer than the 0.3 s animation, so the lock is released before the next round clicks.
        StepSeconds(0.35f);
        EXPECT_FALSE(globe->Lock);
    }
}

TEST_F(SurveyCloseUpsTest, TheBookShowsTheButtonsOfItsPageAndTurnsOnePageAtATime) {
    GameObject* go = SkeletonObject("Book");
    auto* book = go->AddComponent<BookSG1>();
    book->buttonLeft = Ptr<GameObject>(GameObject::Create("Left"));
    book->buttonRight = Ptr<GameObject>(GameObject::Create("Right"));
    // PageDown is indexed by the page being left and PageUp by the page being reached: going 1 to
    // 2 plays PageDown[1], "act-close", and coming back 2 to 1 plays PageUp[1], "init".
    book->PageDown = {"act-open", "act-close"};
    book->PageUp = {"hide", "init"};
    book->pageAudioId = "page";
    go->SetActive(true);
    Step();
    struct Turn {
        bool down;
        int page;
        const char* anim;
        bool left, right;
    };
    // The left button is hidden on page 0 and the right one on page 2, the last page that two
    // turns can reach.
    const Turn steps[] = {{true, 1, "act-open", true, true},
                          {true, 2, "act-close", true, false},
                          {false, 1, "init", true, true},
                          {false, 0, "hide", false, true}};
    EXPECT_FALSE(book->buttonLeft->activeSelf());
    EXPECT_TRUE(book->buttonRight->activeSelf());
    for (const Turn& s : steps) {
        SCOPED_TRACE(s.page);
        s.down ? book->PageDownButton() : book->PageUpButton();
        // Were this second call accepted, the page would move by two or the animation would
        // change.
        s.down ? book->PageDownButton() : book->PageUpButton();  // during the turn
        EXPECT_EQ(book->curPage, s.page);
        EXPECT_EQ(Anim(go), s.anim);
        EXPECT_EQ(book->buttonLeft->activeSelf(), s.left);
        EXPECT_EQ(book->buttonRight->activeSelf(), s.right);
        StepSeconds(0.35f);
    }
    // Eight calls were made but four turns happened, so the refused ones are silent.
    EXPECT_EQ(Sounds("page"), 4);
    // With no page to go back to, the call must return without taking the lock, since no animation
    // would follow to release it.
    book->PageUpButton();  // on page 0
    EXPECT_EQ(book->curPage, 0);
    EXPECT_FALSE(book->Lock);
}

TEST_F(SurveyCloseUpsTest, TheShopTipIgnoresAClosingWhileItOpens) {
    GameObject* panel = GameObject::Create("Tip", uiLayer, true);
    auto* shop = GameObject::Create("Shop", uiLayer, true)->AddComponent<Shop15GS2>();
    shop->tipG = Ptr<CanvasGroup>(panel->AddComponent<CanvasGroup>());
    shop->tipG->alpha = 0;
    shop->bg = Ptr<GameObject>(GameObject::Create("Bg", uiLayer, false));
    shop->targetPos = {0, 100, 0};
    shop->OpenTip("shop_tip");
    EXPECT_TRUE(shop->bg->activeSelf());
    EXPECT_TRUE(shop->tipG->blocksRaycasts);
    // The opening is still running at 0.1 s, so the closing meets _busy and is dropped. At 0.4 s
    // in total the opening has finished and the tip is at y 100.
    StepSeconds(0.1f);
    shop->CloseTip();
    StepSeconds(0.3f);
    EXPECT_FALSE(shop->_busy);
    EXPECT_NEAR(panel->transform()->localPosition().y, 100, 1e-3) << "the closing was ignored";
    EXPECT_NEAR(shop->tipG->alpha, 1, 1e-4);
    // The same call now finds the tip idle and takes it back to y 0, with the background and the
    // raycast blocking switched off at the end.
    shop->CloseTip();
    StepSeconds(0.4f);
    EXPECT_NEAR(panel->transform()->localPosition().y, 0, 1e-3);
    EXPECT_FALSE(shop->bg->activeSelf());
    EXPECT_FALSE(shop->tipG->interactable);
    EXPECT_FALSE(shop->tipG->blocksRaycasts);
}

TEST_F(SurveyCloseUpsTest, ASurveyAreaOpensFromItsTargetOrElseFromItself) {
    auto* area = GameObject::Create("Area", uiLayer, true)->AddComponent<SurveyArea>();
    area->isUI = true;
    area->surveyID = "well";
    area->transform()->SetPosition({300, 200, 0});
    area->OnClick();
    ASSERT_NE(Survey(), nullptr);
    EXPECT_EQ(Survey()->id(), "well");
    // A copy is needed, because the second opening writes a new start point into the same field.
    Vector3 fromSelf = Survey()->tweenPos->from;
    CloseSurvey();

    GameObject* mark = GameObject::Create("Mark", uiLayer, true);
    mark->transform()->SetPosition({500, 150, 0});
    area->target = Ptr<Transform>(mark->transform());
    area->OnClick();
    ASSERT_TRUE(GUIControl::IsWindowShow(ScreenName::Survey));
    Vector3 fromTarget = Survey()->tweenPos->from;
    // Comparing differences cancels the shift between canvas and window coordinates: 500 - 300 =
    // 200 and 150 - 200 = -50.
    EXPECT_NEAR(fromTarget.x - fromSelf.x, 200, 1e-3);
    EXPECT_NEAR(fromTarget.y - fromSelf.y, -50, 1e-3);
}

TEST_F(SurveyCloseUpsTest, AGameToolOpensItsSurveyWhenItWakes) {
    GameObject* go = GameObject::Create("Tool");
    // The object is inactive while the component is added, so surveyId is filled in before the
    // tool wakes and uses it.
    go->SetActive(false);
    go->AddComponent<GameTool>()->surveyId = "tree";
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::Survey));
    go->SetActive(true);
    ASSERT_TRUE(GUIControl::IsWindowShow(ScreenName::Survey));
    EXPECT_EQ(Survey()->id(), "tree");
}

}  // namespace
}  // namespace kesh::test

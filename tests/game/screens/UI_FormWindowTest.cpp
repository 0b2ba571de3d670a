/*
 * Opens form and survey windows through GUIControl with an argument list and checks their content,
 * open motion, busy time and close listeners. SetUp writes one template per window type plus two
 * close-ups, and starts a reader under the key "Survey" from which the survey window takes its
 * content. A freshly opened window is busy for about half a second, and taps and the back key are
 * ignored until that has passed, so tests that close by a tap step 0.6 s first. DeActiveScreen
 * closes without that wait.
 */
#include "game/screens/UI_FormWindow.h"

#include "engine/time/Timers.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/util/KeshTool.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

// A form window template of the given type, its content under "Content" and its open motion's
// position tween on the content.
std::string FormTemplate(const std::string& name, const std::string& type) {
    return R"({"root": {"name": ")" + name + R"(", "active": false, "rectTransform": {"sizeDelta": [400, 300]},
        "components": [{"type": ")" +
           type + R"(", "fields": {"child": {"ref": 2}, "tweenPos": {"ref": 3}}}],
        "children": [{"id": 2, "name": "Content", "rectTransform": {},
            "components": [{"type": "TweenPosition", "id": 3, "enabled": false}]}]}})";
}

class UI_FormWindowTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Windows/Form.json", FormTemplate("Form", "UI_FormWindow"));
        WriteContent("Resources/Windows/Survey.json", FormTemplate("Survey", "UI_SurveyWindow"));
        WriteContent("Resources/Prefabs/Survey/well.json", R"({"root": {"name": "WellCloseUp", "rectTransform": {}}})");
        WriteContent("Resources/Prefabs/Survey/tree.json", R"({"root": {"name": "TreeCloseUp", "rectTransform": {}}})");
        StartRoot();
        GameObject* readerObject = GameObject::Create("Reader");
        // The reader stays inactive until its key is set, so that enabling it finds the key; the
        // step afterwards lets it start before a test opens a survey.
        readerObject->SetActive(false);
        readerObject->AddComponent<PrefabReaderController>()->key = "Survey";
        readerObject->SetActive(true);
        Step();
    }

    // Gives null when the window is missing or is not a form window, which is why callers assert
    // on the result before they use it.
    UI_FormWindow* Open(const std::string& name, const ScreenArgs& args) {
        GUIControl::OpenWindow(name, false, args);
        return dynamic_cast<UI_FormWindow*>(GUIControl::GetWindow(name));
    }
    // The second argument is the survey id and the third the touched point, in the same places as
    // in the form's argument list.
    static ScreenArgs SurveyArgs(const std::string& id) { return {std::string("Survey"), id, Vector2{0, 0}, false}; }
    static Transform* Content(UI_FormWindow* w) { return w->child->transform(); }
};

TEST_F(UI_FormWindowTest, FewerThanTwoArgumentsLogAndShowNoContent) {
    UI_FormWindow* form = Open("Form", {std::string("Form"), std::string("x")});
    ASSERT_NE(form, nullptr);
    // A leftover child from the first, valid show. The second show has too few arguments and adds
    // nothing, so a count of 0 proves that clearing happens even when the arguments are refused.
    GameObject::Create("Old", Content(form), true);
    form->DeActiveScreen();
    Open("Form", {std::string("Form")});
    Step();
    EXPECT_EQ(log.Count("UI_FormWindow参数不正确"), 1);
    EXPECT_EQ(Content(form)->childCount(), 0) << "the previous show's content is cleared";
}

TEST_F(UI_FormWindowTest, BackgroundTapsAndTheBackKeyWaitForTheBusyTime) {
    struct Case {
        const char* name;
        float after;
        bool back;
        bool closed;
    };
    // The times lie on both sides of the end of the busy time: at 0.4 s the window must still
    // refuse to close, at 0.6 s it must obey. A tap and the back key share the same gate.
    const Case cases[] = {
        {"tap at 0.4 s", 0.4f, false, false},
        {"tap at 0.6 s", 0.6f, false, true},
        {"back key at 0.4 s", 0.4f, true, false},
        {"back key at 0.6 s", 0.6f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_FormWindow* form = Open("Form", {std::string("Form"), std::string("x")});
        StepSeconds(c.after);
        EXPECT_EQ(form->busying, !c.closed);
        if (c.back)
            form->BackScreen();
        else
            form->OnClickModalHandle();
        Step();
        EXPECT_EQ(!GUIControl::IsWindowShow("Form"), c.closed);
        // The refused cases leave their window open, and it has to go before the next case opens
        // it again and restarts the busy time.
        GUIControl::CloseAllWindows();
        Step();
    }
}

TEST_F(UI_FormWindowTest, TheOpenMotionGrowsFromTheTouchedPointOrTheCentre) {
    UI_FormWindow* form = Open("Form", {std::string("Form"), std::string("x")});
    EXPECT_EQ(form->tweenPos->from, (Vector3{0, 0, 0}));
    form->DeActiveScreen();

    Vector3 centre = form->transform()->position();
    // The start of the motion is the touched point relative to the window's centre: a touch 120 to
    // the right of it and 40 below starts the tween at (120, -40, 0). The tolerance covers
    // rounding in the conversion.
    Vector2 touched{centre.x + 120, centre.y - 40};
    Open("Form", {std::string("Form"), std::string("x"), touched});
    EXPECT_NEAR(form->tweenPos->from.x, 120, 1e-3);
    EXPECT_NEAR(form->tweenPos->from.y, -40, 1e-3);
    EXPECT_EQ(form->tweenPos->from.z, 0);
}

TEST_F(UI_FormWindowTest, CloseListenersRunOncePerShow) {
    UI_FormWindow* form = Open("Form", {std::string("Form"), std::string("x")});
    std::vector<std::string> journal;
    form->closingAction.Add(Delegate<void()>(this, "closing", [&] { journal.push_back("closing"); }));
    form->closedAction.Add(Delegate<void()>(this, "closed", [&] { journal.push_back("closed"); }));
    // Both listeners have run, closing before closed, by the time this call returns. Had they
    // stayed registered, the second show would bring the journal to 4 entries.
    form->DeActiveScreen();
    EXPECT_EQ(journal, (std::vector<std::string>{"closing", "closed"}));
    Open("Form", {std::string("Form"), std::string("x")});
    form->DeActiveScreen();
    EXPECT_EQ(journal.size(), 2u) << "the listeners were removed after their show";
}

TEST_F(UI_FormWindowTest, AWindowDestroyedWhileBusyLeavesNoTimedCall) {
    UI_FormWindow* form = Open("Form", {std::string("Form"), std::string("x")});
    EXPECT_TRUE(Timers::IsPending(form, "Idle"));
    // The pending "Idle" call is the one that ends the busy time. It has to go with the window,
    // because the 1 s step runs well past the moment it was due. The window opened afterwards
    // starts busy and ends its busy time on its own call.
    KeshTool::DestroyObject(form->gameObject());
    StepSeconds(1);
    UI_FormWindow* again = Open("Form", {std::string("Form"), std::string("x")});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->busying);
    StepSeconds(0.6f);
    EXPECT_FALSE(again->busying);
}

TEST_F(UI_FormWindowTest, TemplateNameOfNumericAndOtherIds) {
    struct Case {
        const char* id;
        const char* name;
    };
    // An id made of digits is joined to the prefix as text, so "007" keeps its zeros and gives
    // "Survey_007" rather than "Survey_7". One letter among the digits, as in "7a", is enough for
    // the id to be used as it stands.
    const Case cases[] = {{"7", "Survey_7"}, {"007", "Survey_007"}, {"well", "well"}, {"7a", "7a"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(UI_SurveyWindow::TemplateName("Survey", c.id), c.name) << c.id;
}

TEST_F(UI_FormWindowTest, SurveyIsOpenedWhileShownAndClosedAfter) {
    int bubbleClosed = 0;
    KeshEventCenter::AddListener("OnBubbleBoxClosed", EventHandle<>(this, "bubble", [&] { ++bubbleClosed; }));
    // The second round starts from status 2 and expects 1 again while the survey is shown. It also
    // expects a single child, so the close-up of the first round must have been removed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* survey = dynamic_cast<UI_SurveyWindow*>(Open("Survey", SurveyArgs("well")));
        ASSERT_NE(survey, nullptr);
        EXPECT_EQ(survey->id(), "well");
        EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 1);
        ASSERT_EQ(Content(survey)->childCount(), 1) << "one close-up at a time";
        // Finding the text at position 0 is a prefix test, so the name of the instance may carry a
        // suffix.
        EXPECT_EQ(Content(survey)->GetChild(0)->gameObject()->name.rfind("WellCloseUp", 0), 0u);
        StepSeconds(0.6f);
        survey->OnClickModalHandle();
        Step();
        EXPECT_EQ(SurveySaveManager::Instance().GetStatus("well"), 2);
        EXPECT_EQ(bubbleClosed, round + 1);
    }
    auto* survey = dynamic_cast<UI_SurveyWindow*>(Open("Survey", SurveyArgs("tree")));
    ASSERT_EQ(Content(survey)->childCount(), 1);
    EXPECT_EQ(Content(survey)->GetChild(0)->gameObject()->name.rfind("TreeCloseUp", 0), 0u);
}

// The window's own template reader serves its first show, which comes before the reader's start.
TEST_F(UI_FormWindowTest, AReaderOnTheWindowServesItsFirstShow) {
    // Removed at once rather than at the end of the frame, so the reader from SetUp cannot serve
    // the show. The null check before Open confirms that no other reader is registered under the
    // key.
    DestroyImmediate(GameObject::Find("Reader"));
    WriteContent("Resources/Windows/Survey.json", R"({"root": {"name": "Survey", "active": false, "rectTransform": {},
        "components": [{"type": "UI_SurveyWindow", "fields": {"child": {"ref": 2}, "tweenPos": {"ref": 3}}},
                       {"type": "PrefabReaderController", "fields": {"key": "Survey"}}],
        "children": [{"id": 2, "name": "Content", "rectTransform": {},
            "components": [{"type": "TweenPosition", "id": 3, "enabled": false}]}]}})");
    ASSERT_EQ(PrefabReaderController::GetPrefabController("Survey"), nullptr);
    auto* survey = dynamic_cast<UI_SurveyWindow*>(Open("Survey", SurveyArgs("well")));
    ASSERT_NE(survey, nullptr);
    ASSERT_EQ(Content(survey)->childCount(), 1) << log.Joined();
    EXPECT_EQ(Content(survey)->GetChild(0)->gameObject()->name.rfind("WellCloseUp", 0), 0u);
    EXPECT_EQ(log.Count("no template reader"), 0) << log.Joined();
}

TEST_F(UI_FormWindowTest, ASurveyWithoutARowRecordsNothing) {
    // The show logs the missing survey and leaves its status at 0. Closing must not write 2
    // either, as it does for a known survey, so the status is read again afterwards.
    Open("Survey", SurveyArgs("nowhere"));
    EXPECT_EQ(log.Count("UI_SurveyWindow: no survey nowhere"), 1);
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("nowhere"), 0);
    GUIControl::CloseWindow("Survey");
    Step();
    EXPECT_EQ(SurveySaveManager::Instance().GetStatus("nowhere"), 0);
}

}  // namespace
}  // namespace kesh::test

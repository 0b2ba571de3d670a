/*
 * Checks which buttons and actions each form of AlertWindow::Show sets up and what happens when
 * the alert is left. Show passes its message and actions through GUIControl to a window that is
 * kept after closing, so text and actions from an earlier alert are still there when it opens
 * again. A full Show replaces them, a shorter argument list does not. The tests read the window's
 * members directly and note the order of its callbacks in `journal`.
 */
#include "game/screens/AlertWindow.h"

#include "engine/ui/Text.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class AlertWindowTest : public ScreensTest {
protected:
    // Does not start the root, so each test does that itself; the last one depends on showing an
    // alert before that happens.
    void SetUp() override {
        ScreensTest::SetUp();
        WriteContent("Resources/Windows/AlertWindow.json", R"({"root": {"name": "AlertWindow", "active": false, "rectTransform": {},
            "components": [{"type": "AlertWindow", "fields": {"child": {"ref": 2}, "descLabel": {"ref": 3},
                "confirmObj": {"ref": 4}, "cancleObj": {"ref": 5}}}],
            "children": [{"id": 2, "name": "Panel", "rectTransform": {}, "children": [
                {"name": "Desc", "rectTransform": {}, "components": [{"type": "Text"}, {"type": "LocalizationLabel", "id": 3}]},
                {"id": 4, "name": "Confirm", "rectTransform": {}},
                {"id": 5, "name": "Cancel", "rectTransform": {}}]}]}})");
    }
    // Null when the window does not exist, as before the root starts.
    AlertWindow* Alert() { return dynamic_cast<AlertWindow*>(GUIControl::GetWindow(ScreenName::AlertWindow)); }
    AlertWindow::Action Note(const char* text) {
        // Captures the fixture and the bare text pointer, so pass string literals and do not let
        // the action run after the test.
        return [this, text] { journal.push_back(text); };
    }
    std::vector<std::string> journal;
};

TEST_F(AlertWindowTest, EachShowFormSetsItsButtonsAndActions) {
    StartRoot();
    using T = AlertButtonType;
    struct Case {
        const char* name;
        std::function<void()> show;
        bool confirmShown, cancelShown;
        bool confirmSet, cancelSet, closeSet;
    };
    // The type alone decides which buttons show: the last case hides confirm although its action
    // is set. Without a type, a message shows confirm, and adding a confirm action shows both
    // buttons. The third case follows one that set a confirm action, so its false also proves that
    // Show clears what was left over.
    const Case cases[] = {
        {"message", [] { AlertWindow::Show("m"); }, true, false, false, false, false},
        {"message, confirm", [] { AlertWindow::Show("m", [] {}); }, true, true, true, false, false},
        {"message, type", [] { AlertWindow::Show("m", T::cancel); }, false, true, false, false, false},
        {"type, confirm", [] { AlertWindow::Show("m", T::confirm, [] {}); }, true, false, true, false, false},
        {"type, confirm, cancel",
         [] {
             AlertWindow::Show(
                 "m", T::confirmAndCancel, [] {}, [] {});
         },
         true, true, true, true, false},
        {"type, confirm, cancel, close",
         [] {
             AlertWindow::Show(
                 "m", T::cancel, [] {}, [] {}, [] {});
         },
         false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        AlertWindow* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(GUIControl::IsWindowShow(ScreenName::AlertWindow));
        EXPECT_EQ(alert->descLabel->CurrentText(), "m");
        EXPECT_EQ(alert->confirmObj->activeSelf(), c.confirmShown);
        EXPECT_EQ(alert->cancleObj->activeSelf(), c.cancelShown);
        EXPECT_EQ(static_cast<bool>(alert->confirm), c.confirmSet);
        EXPECT_EQ(static_cast<bool>(alert->cancle), c.cancelSet);
        EXPECT_EQ(static_cast<bool>(alert->closeAction), c.closeSet);
        // Closes the alert so that the next case has to open it again for the visibility check to
        // hold.
        alert->CloseSelf();
        Step();
    }
}

TEST_F(AlertWindowTest, EveryWayOutRunsTheCloseActionFirst) {
    StartRoot();
    struct Case {
        const char* name;
        // A member function pointer lets the three ways out share one test body.
        void (AlertWindow::*press)();
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"confirm", &AlertWindow::ConfirmHandle, {"close", "confirm"}},
        {"cancel", &AlertWindow::CancleHandle, {"close", "cancel"}},
        {"close only", &AlertWindow::CloseSelf, {"close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        AlertWindow::Show("m", AlertButtonType::confirmAndCancel, Note("confirm"), Note("cancel"), Note("close"));
        (Alert()->*c.press)();
        // The exact list also shows that the close action runs once, although pressing a button
        // closes the window as well.
        EXPECT_EQ(journal, c.expected);
        EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::AlertWindow));
        Step();
    }
}

TEST_F(AlertWindowTest, AShortOpenKeepsThePreviousMessageAndActions) {
    StartRoot();
    AlertWindow::Show("first", Note("confirm"));
    Alert()->CloseSelf();
    // Hands over just the text, without type or actions. The window does not take the message from
    // such a short list and still shows "first".
    GUIControl::OpenWindow(ScreenName::AlertWindow, false, ScreenArgs{std::string("second")});
    EXPECT_EQ(Alert()->descLabel->CurrentText(), "first");
    Alert()->ConfirmHandle();
    // Closing the first alert did not clear its confirm action, so it still runs after the second
    // opening.
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm"}));
}

TEST_F(AlertWindowTest, AnAlertBeforeTheRootStartsIsDropped) {
    AlertWindow::Show("early");
    EXPECT_EQ(GUIControl::GetWindow(ScreenName::AlertWindow), nullptr);
    StartRoot();
    // The early alert is not queued either: starting the root does not bring it up.
    EXPECT_FALSE(GUIControl::IsWindowShow(ScreenName::AlertWindow));
}

}  // namespace
}  // namespace kesh::test

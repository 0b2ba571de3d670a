/*
 * Gates consent behind a toggle. OnAwake wires the buttons and the toggle, and each showing resets
 * the toggle to off. UpdateButtons derives the agree button's state from the toggle and runs after
 * every change made here, so the two stay in step.
 */
#include "kits/antiaddiction/AddictionPrivacyWindow.h"

#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSaveDB.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/PrivacyDetailWindow.h"

namespace kesh {

void AddictionPrivacyWindow::Open() { AntiGUIControl::OpenWindow(ScreenName); }

void AddictionPrivacyWindow::OnAwake() {
    // Wired in OnAwake rather than on showing, so reopening the window does not add a second
    // listener.
    if (agreeBtn) agreeBtn->onClick.AddListener(Delegate<void()>(this, &AddictionPrivacyWindow::ClickAgree));
    if (disagreeBtn) disagreeBtn->onClick.AddListener(Delegate<void()>(this, &AddictionPrivacyWindow::ClickDisagree));
    if (agreeToggle) agreeToggle->onValueChanged.AddListener(Delegate<void(bool)>(this, &AddictionPrivacyWindow::OnToggle));
    UpdateButtons();
}

void AddictionPrivacyWindow::OnShowIng(const ScreenArgs&) {
    if (privacyTipText) privacyTipText->SetText(AntiSetting::privacyTips());
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    // Set without notifying, so OnToggle does not run; the UpdateButtons call below brings the
    // button into line.
    if (agreeToggle) agreeToggle->SetIsOnWithoutNotify(false);
    UpdateButtons();
}

void AddictionPrivacyWindow::UpdateButtons() {
    // A missing toggle counts as off, which keeps agree disabled.
    bool on = agreeToggle && agreeToggle->isOn();
    if (agreeBtn) agreeBtn->SetInteractable(on);
    if (agreeLabel) agreeLabel->UpdateLabelState(!on);
}

void AddictionPrivacyWindow::ClickAgree() {
    // A click that reaches a disabled button agrees to nothing.
    if (!agreeToggle || !agreeToggle->isOn()) return;
    // Stored before closing, so code that runs on the close already finds the consent.
    AntiSaveDB::SetHasAgreePrivacy(true);
    CloseScreen();
}

void AddictionPrivacyWindow::ClickDisagree() {
    CloseScreen();
    AddictionWarningWindow::QuitGame();
}

// OnAwake adds no listener for this one; it is registered by name below.
void AddictionPrivacyWindow::ClickPrivacyBtn() { PrivacyDetailWindow::Open(); }

}  // namespace kesh

KESH_TYPE(kesh::AddictionPrivacyWindow) {
    KESH_FIELDS(kesh::AddictionPrivacyWindow, scrollRect, privacyTipText, agreeBtn, disagreeBtn, agreeToggle, agreeLabel);
    t.Method("ClickAgree", &kesh::AddictionPrivacyWindow::ClickAgree);
    t.Method("ClickDisagree", &kesh::AddictionPrivacyWindow::ClickDisagree);
    t.Method("ClickPrivacyBtn", &kesh::AddictionPrivacyWindow::ClickPrivacyBtn);
}

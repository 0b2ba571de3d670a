/*
 * Shows a text taken from the settings: the close button is wired on awake, the scroll position is
 * set on start, and the text is fetched in OnShowed, not kept from creation.
 */
#include "kits/antiaddiction/AgeTipWindow.h"

#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSetting.h"

namespace kesh {

void AgeTipWindow::Open() { AntiGUIControl::OpenWindow(ScreenName); }

void AgeTipWindow::OnAwake() {
    if (closeBtn) closeBtn->onClick.AddListener(Delegate<void()>(this, &AgeTipWindow::ClickClose));
}

void AgeTipWindow::OnStart() {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void AgeTipWindow::OnShowed() {
    if (descText) descText->SetText(AntiSetting::AgeTipContent());
}

}  // namespace kesh

KESH_TYPE(kesh::AgeTipWindow) {
    KESH_FIELDS(kesh::AgeTipWindow, closeBtn, scrollRect, descText);
    t.Method("ClickClose", &kesh::AgeTipWindow::ClickClose);
}

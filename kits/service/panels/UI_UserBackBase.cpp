/*
 * Runs a panel that holds several login or register modes and shows one at a time. SwitchMode
 * moves to the next mode, UpdateAction lets the active mode's check decide whether the action
 * button is usable, and ActionToUrl starts that mode's request.
 */
#include "kits/service/panels/UI_UserBackBase.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"

namespace kesh {

using panels::SetLabel;

void UI_UserBackBase::Awake() {
    if (button_Action) button_Action->onClick.AddListener(Delegate<void()>(this, &UI_UserBackBase::ActionToUrl));
}

void UI_UserBackBase::Init() {
    // Starting at the last index makes SwitchMode wrap to the first mode: with three modes, (2 +
    // 1) % 3 = 0. With no modes it is -1, which ActiveMode answers with null.
    currentLoginIndex = static_cast<int>(modeArr.size()) - 1;
    SwitchMode(true);
}

UI_UserModeBase* UI_UserBackBase::ActiveMode() const {
    if (currentLoginIndex < 0 || currentLoginIndex >= static_cast<int>(modeArr.size())) return nullptr;
    return modeArr[static_cast<size_t>(currentLoginIndex)].get();
}

void UI_UserBackBase::UpdateAction() {
    UI_UserModeBase* mode = ActiveMode();
    if (!mode) return;
    mode->CheckInputToAction();
    SetActionButton(mode->CheckAction());
}

void UI_UserBackBase::SetActionButton(bool active) {
    if (button_Action) button_Action->SetInteractable(active);
}

void UI_UserBackBase::SwitchMode(bool needInit) {
    int count = static_cast<int>(modeArr.size());
    if (count == 0) return;
    currentLoginIndex = (currentLoginIndex + 1) % count;
    for (int i = 0; i < count; ++i) {
        UI_UserModeBase* mode = modeArr[static_cast<size_t>(i)].get();
        if (!mode) continue;
        // Without needInit, text already typed in the modes survives the switch.
        if (needInit) mode->Init();
        mode->gameObject()->SetActive(false);
        if (i == currentLoginIndex) {
            mode->gameObject()->SetActive(true);
            SetLabel(text_Switch, mode->switchStr);
            // This refreshes the mode's own state; the action button changes in UpdateAction.
            mode->CheckInputToAction();
        }
    }
}

void UI_UserBackBase::ActionToUrl() {
    UI_UserModeBase* mode = ActiveMode();
    if (!mode) return;
    // The reply may come after the panel is gone, so both handles test this Ptr first.
    Ptr<UI_UserBackBase> self(this);
    mode->UserUrl(
        [self](const BaseResponse& form) {
            if (self) self->UrlSuccess(form);
        },
        [self](const BaseResponse& form) {
            if (self) self->UrlFail(form);
        });
}

}  // namespace kesh

KESH_TYPE(kesh::UI_UserBackBase) {
    KESH_FIELDS(kesh::UI_UserBackBase, button_Action, modeArr, text_Switch);
    t.Method("ActionToUrl", &kesh::UI_UserBackBase::ActionToUrl);
}

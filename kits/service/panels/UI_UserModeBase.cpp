/*
 * Shared behaviour of one input mode: it passes responses to the caller's handlers, shows
 * short-lived tips and works out whether the rows allow the action.
 */
#include "kits/service/panels/UI_UserModeBase.h"

#include "kits/service/LogUtils.h"
#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/ServiceTimer.h"
#include "kits/service/UserModule.h"

namespace kesh {

using panels::SetLabel;

bool UI_UserModeBase::UserUrl(UserHandle, UserHandle) { return false; }

// The handler runs first, so the check at the end sees any input it changed. An empty handle is
// skipped.
void UI_UserModeBase::UrlSuccess(const BaseResponse& form, const UserHandle& successHandle) {
    if (successHandle) successHandle(form);
    LogUtils::Log(form.message);
    CheckInputToAction();
}

void UI_UserModeBase::UrlFail(const BaseResponse& form, const UserHandle& failHandle) {
    if (failHandle) failHandle(form);
}

void UI_UserModeBase::ShowTips(const std::string& text) {
    if (!tipsText) return;
    tipsText->SetText(text);
    // Each call waits on its own: an earlier wait may empty a later text early.
    ServiceTimer::After(this, 3.0f, [this] { SetLabel(tipsText, ""); });
}

void UI_UserModeBase::CheckRows(std::initializer_list<InputFormBase*> rows) {
    bool all = true;
    for (InputFormBase* row : rows) {
        // A null row counts as failed. The check runs before the conjunction, so one failure does
        // not skip later rows.
        bool ok = row && row->CheckToTips();
        all = all && ok;
    }
    checkAction = all;
}

}  // namespace kesh

KESH_TYPE(kesh::UI_UserModeBase) { KESH_FIELDS(kesh::UI_UserModeBase, switchStr, tipsText); }

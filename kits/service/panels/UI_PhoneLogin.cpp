/*
 * Phone and SMS-code mode whose action sends no login request and only logs an error.
 */
#include "kits/service/panels/UI_PhoneLogin.h"

#include "engine/core/Debug.h"
#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

using panels::InitRows;

void UI_PhoneLogin::Init() {
    InitRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->Init();
}

bool UI_PhoneLogin::UserUrl(UserHandle, UserHandle) {
    if (!checkAction) return false;
    Debug::LogError("该接口已经移除");
    // True is returned although neither handle is ever called.
    return true;
}

void UI_PhoneLogin::CheckInputToAction() {
    CheckRows({phoneInput.get(), captchaInput.get()});
    // Follows the phone row on every check, and stays disabled while a countdown runs.
    if (captchaButton) captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
}

}  // namespace kesh

KESH_TYPE(kesh::UI_PhoneLogin) { KESH_FIELDS(kesh::UI_PhoneLogin, phoneInput, captchaInput, captchaButton); }

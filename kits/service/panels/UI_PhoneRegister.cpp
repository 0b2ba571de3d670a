/*
 * Registers an account from a phone number and SMS code, using a preset password in place of a
 * typed one. RegisterWith sends the form and handles the reply.
 */
#include "kits/service/panels/UI_PhoneRegister.h"

#include "engine/core/Debug.h"
#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/UserModule.h"

namespace kesh {

using panels::InitRows;
using panels::RegisterWith;

void UI_PhoneRegister::Init() {
    InitRows({phoneInput.get(), captchaInput.get()});
    if (captchaButton) captchaButton->Init();
}

bool UI_PhoneRegister::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    if (!checkAction) return false;
    // An unset password stops the request before it is sent; the result is still true, but neither
    // handle is called.
    if (phoneRegisterPassword.empty()) {
        Debug::LogError("UI_PhoneRegister: phoneRegisterPassword is not set; no account is created");
        return true;
    }
    RegisterWith(this, PhoneCaptchaRegisterForm(phoneInput->InputStr(), captchaInput->InputStr(), phoneRegisterPassword), successHandle,
                 failHandle);
    return true;
}

void UI_PhoneRegister::CheckInputToAction() {
    CheckRows({phoneInput.get(), captchaInput.get()});
    // Typing a valid number enables the code button, unless a countdown is running.
    if (captchaButton) captchaButton->SetCaptchaButton(captchaButton->CanGetCaptcha());
}

}  // namespace kesh

KESH_TYPE(kesh::UI_PhoneRegister) { KESH_FIELDS(kesh::UI_PhoneRegister, phoneInput, captchaInput, captchaButton, phoneRegisterPassword); }

#pragma once
// UI_PhoneRegister: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/core/Component.h"
#include "kits/service/panels/CaptchaButtonForm.h"
#include "kits/service/panels/CaptchaInputForm.h"
#include "kits/service/panels/PhoneInputForm.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh {

class UI_PhoneRegister : public UI_UserModeBase {
    KESH_OBJECT(UI_PhoneRegister, UI_UserModeBase)
public:
    Ptr<PhoneInputForm> phoneInput;
    Ptr<CaptchaInputForm> captchaInput;
    Ptr<CaptchaButtonForm> captchaButton;
    // The password of every account created by phone: a setting of the content, none in the code.
    std::string phoneRegisterPassword;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override;
};

}  // namespace kesh

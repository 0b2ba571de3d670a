#pragma once
// UI_PhoneLogin: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include "engine/core/Component.h"
#include "kits/service/panels/CaptchaButtonForm.h"
#include "kits/service/panels/CaptchaInputForm.h"
#include "kits/service/panels/PhoneInputForm.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh {

class UI_PhoneLogin : public UI_UserModeBase {
    KESH_OBJECT(UI_PhoneLogin, UI_UserModeBase)
public:
    Ptr<PhoneInputForm> phoneInput;
    Ptr<CaptchaInputForm> captchaInput;
    Ptr<CaptchaButtonForm> captchaButton;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override;
};

}  // namespace kesh

#pragma once
// UI_AccountRegister: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include "engine/core/Component.h"
#include "kits/service/panels/AccountInputForm.h"
#include "kits/service/panels/ConfirmPasswordInputForm.h"
#include "kits/service/panels/PasswordInputForm.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh {

class UI_AccountRegister : public UI_UserModeBase {
    KESH_OBJECT(UI_AccountRegister, UI_UserModeBase)
public:
    Ptr<AccountInputForm> accountInput;
    Ptr<PasswordInputForm> passwordInput;
    Ptr<ConfirmPasswordInputForm> confirmPasswordInput;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override { CheckRows({accountInput.get(), passwordInput.get(), confirmPasswordInput.get()}); }
};

}  // namespace kesh

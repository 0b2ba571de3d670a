#pragma once
// UI_AccountLogin: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include "engine/core/Component.h"
#include "kits/service/panels/AccountLoginInputForm.h"
#include "kits/service/panels/PasswordInputForm.h"
#include "kits/service/panels/UI_UserModeBase.h"

namespace kesh {

class UI_AccountLogin : public UI_UserModeBase {
    KESH_OBJECT(UI_AccountLogin, UI_UserModeBase)
public:
    Ptr<AccountLoginInputForm> accountInput;
    Ptr<PasswordInputForm> passwordInput;
    void Init() override;
    bool UserUrl(UserHandle successHandle, UserHandle failHandle) override;
    void CheckInputToAction() override { CheckRows({accountInput.get(), passwordInput.get()}); }
    // A login with the stored token.
    void AutoLogin();
};

}  // namespace kesh

/*
 * Registers an account from a name and password, with a third row that repeats the password.
 * Sending and reply handling are left to RegisterWith.
 */
#include "kits/service/panels/UI_AccountRegister.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/UserModule.h"

namespace kesh {

using panels::InitRows;
using panels::RegisterWith;

void UI_AccountRegister::Init() { InitRows({accountInput.get(), passwordInput.get(), confirmPasswordInput.get()}); }

bool UI_AccountRegister::UserUrl(UserHandle successHandle, UserHandle failHandle) {
    if (!checkAction) return false;
    // The confirm row takes part in the input check but its text is not sent.
    RegisterWith(this, AccountPasswordRegisterForm(accountInput->InputStr(), passwordInput->InputStr(), "测试"), successHandle, failHandle);
    return true;
}

}  // namespace kesh

KESH_TYPE(kesh::UI_AccountRegister) { KESH_FIELDS(kesh::UI_AccountRegister, accountInput, passwordInput, confirmPasswordInput); }

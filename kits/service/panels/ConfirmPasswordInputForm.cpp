/*
 * Repeat-password row, checked against the linked password row.
 */
#include "kits/service/panels/ConfirmPasswordInputForm.h"

#include "kits/service/ServiceConfig.h"

namespace kesh {

void ConfirmPasswordInputForm::Init() {
    InputFormBase::Init();
    Clear(input_ConfirmPassword);
}
bool ConfirmPasswordInputForm::CheckInput() const {
    // With "abc" as the password, too short to be valid, any confirmation passes here.
    if (!passwordInput || !passwordInput->CheckInput()) return true;
    return passwordInput->InputStr() == InputStr();
}

}  // namespace kesh

KESH_TYPE(kesh::ConfirmPasswordInputForm) { KESH_FIELDS(kesh::ConfirmPasswordInputForm, input_ConfirmPassword, passwordInput); }

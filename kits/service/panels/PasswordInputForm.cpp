/*
 * Password row: Init empties tip and field, and the check takes 8 to 12 UTF-16 units inclusive,
 * whatever the characters are.
 */
#include "kits/service/panels/PasswordInputForm.h"

#include "kits/service/ServiceConfig.h"

namespace kesh {

void PasswordInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Password);
}
bool PasswordInputForm::CheckInput() const {
    size_t n = Utf16Length(InputStr());
    return n >= 8 && n <= 12;
}

}  // namespace kesh

KESH_TYPE(kesh::PasswordInputForm) { KESH_FIELDS(kesh::PasswordInputForm, input_Password); }

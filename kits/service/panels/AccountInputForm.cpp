/*
 * Account-name row for registering: Init empties tip and field, and the check takes 5 to 16 UTF-16
 * units inclusive.
 */
#include "kits/service/panels/AccountInputForm.h"

#include "kits/service/ServiceConfig.h"

namespace kesh {

void AccountInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Account);
}
bool AccountInputForm::CheckInput() const {
    size_t n = Utf16Length(InputStr());
    return n >= 5 && n <= 16;
}

}  // namespace kesh

KESH_TYPE(kesh::AccountInputForm) { KESH_FIELDS(kesh::AccountInputForm, input_Account); }

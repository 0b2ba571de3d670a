/*
 * Account row for logging in: Init empties tip and field; the check accepts text of any length but
 * zero.
 */
#include "kits/service/panels/AccountLoginInputForm.h"

#include "kits/service/ServiceConfig.h"

namespace kesh {

void AccountLoginInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Account);
}

}  // namespace kesh

KESH_TYPE(kesh::AccountLoginInputForm) { KESH_FIELDS(kesh::AccountLoginInputForm, input_Account); }

/*
 * Phone-number row: Init empties tip and field, and the check matches the text against the
 * configured phoneRegex, failing without a config instance.
 */
#include "kits/service/panels/PhoneInputForm.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

using panels::FormatMatch;

void PhoneInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Phone);
}
bool PhoneInputForm::CheckInput() const { return FormatMatch(InputStr(), &ServiceFormatConfig::phoneRegex); }

}  // namespace kesh

KESH_TYPE(kesh::PhoneInputForm) { KESH_FIELDS(kesh::PhoneInputForm, input_Phone); }

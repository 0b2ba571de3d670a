/*
 * SMS-code row: Init empties tip and field, and the check matches the text against the configured
 * captchaRegex, failing without a config instance.
 */
#include "kits/service/panels/CaptchaInputForm.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

using panels::FormatMatch;

void CaptchaInputForm::Init() {
    InputFormBase::Init();
    Clear(input_Captcha);
}
bool CaptchaInputForm::CheckInput() const { return FormatMatch(InputStr(), &ServiceFormatConfig::captchaRegex); }

}  // namespace kesh

KESH_TYPE(kesh::CaptchaInputForm) { KESH_FIELDS(kesh::CaptchaInputForm, input_Captcha); }

/*
 * Sends an SMS code to the number in the linked row and blocks another send while a countdown
 * runs. A click disables the button and sends; success starts Count, which reschedules itself each
 * second until it restores the button.
 */
#include "kits/service/panels/CaptchaButtonForm.h"

#include "kits/service/panels/PanelHelpers.h"
#include "kits/service/ServiceTimer.h"
#include "kits/service/UserModule.h"
#include "kits/service/Visitor.h"

namespace kesh {

using panels::SetLabel;

void CaptchaButtonForm::Awake() {
    if (button_GetCaptcha) button_GetCaptcha->onClick.AddListener(Delegate<void()>(this, &CaptchaButtonForm::UrlToGetCaptcha));
}

bool CaptchaButtonForm::CanGetCaptcha() const { return relationInputForm && relationInputForm->CheckInput() && !gettingCaptcha; }

void CaptchaButtonForm::SetCaptchaButton(bool active) {
    if (button_GetCaptcha) button_GetCaptcha->SetInteractable(active);
    // During the countdown the label belongs to Count, so an input check must not overwrite it.
    if (!gettingCaptcha) SetLabel(text_Captcha, getCaptchaStr);
}

void CaptchaButtonForm::UrlToGetCaptcha() {
    // Checked again because Count enables the button without looking at the phone row.
    if (!CanGetCaptcha()) return;
    SetCaptchaButton(false);
    Ptr<CaptchaButtonForm> self(this);
    Visitor::user().SendSms(
        PhoneForm(relationInputForm->InputStr()),
        [self](const SuccessResponse&) {
            if (!self) return;
            self->gettingCaptcha = true;
            self->Count(self->waitTime);
        },
        [self](const FailResponse& fail) {
            // gettingCaptcha is still false here, so the next input check can enable the button
            // again.
            if (self && self->relationInputForm) SetLabel(self->relationInputForm->text_Tips, fail.message);
        });
}

void CaptchaButtonForm::Count(unsigned remaining) {
    if (remaining == 0) {
        // Cleared first, since SetCaptchaButton restores the label only when this is false.
        gettingCaptcha = false;
        SetCaptchaButton(true);
        return;
    }
    SetLabel(text_Captcha, getCaptchaOverStr + "(" + std::to_string(remaining) + "秒)");
    // With waitTime 60 the label shows 60 down to 1, one second each.
    ServiceTimer::After(this, 1.0f, [this, remaining] { Count(remaining - 1); });
}

}  // namespace kesh

KESH_TYPE(kesh::CaptchaButtonForm) {
    using C = kesh::CaptchaButtonForm;
    KESH_FIELDS(C, waitTime, button_GetCaptcha, text_Captcha, relationInputForm, getCaptchaStr, getCaptchaOverStr);
    t.Method("UrlToGetCaptcha", &C::UrlToGetCaptcha).Method("CheckRelationInput", &C::CheckRelationInput);
}

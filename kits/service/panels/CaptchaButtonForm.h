#pragma once
// CaptchaButtonForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

// Sends the SMS code for the phone row and counts down before the next send.
class CaptchaButtonForm : public MonoBehaviour {
    KESH_OBJECT(CaptchaButtonForm, MonoBehaviour)
public:
    unsigned waitTime = 60;
    Ptr<Button> button_GetCaptcha;
    Ptr<LabelGraphic> text_Captcha;
    Ptr<InputFormBase> relationInputForm;
    std::string getCaptchaStr = "发送短信验证码";
    std::string getCaptchaOverStr = "已发送验证码短信";

    void Awake() override;
    bool CanGetCaptcha() const;
    bool GettingCaptcha() const { return gettingCaptcha; }
    void Init() { SetCaptchaButton(false); }
    void SetCaptchaButton(bool active);
    void CheckRelationInput() { SetCaptchaButton(CanGetCaptcha()); }
    void UrlToGetCaptcha();

private:
    void Count(unsigned remaining);
    bool gettingCaptcha = false;
};

}  // namespace kesh

#pragma once
// CaptchaInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

class CaptchaInputForm : public InputFormBase {
    KESH_OBJECT(CaptchaInputForm, InputFormBase)
public:
    Ptr<InputField> input_Captcha;
    std::string InputStr() const override { return Read(input_Captcha); }
    std::string CheckTips() const override { return "输入6位验证码"; }
    void Init() override;
    bool CheckInput() const override;
};

}  // namespace kesh

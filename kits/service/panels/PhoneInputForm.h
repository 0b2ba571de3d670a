#pragma once
// PhoneInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

class PhoneInputForm : public InputFormBase {
    KESH_OBJECT(PhoneInputForm, InputFormBase)
public:
    Ptr<InputField> input_Phone;
    std::string InputStr() const override { return Read(input_Phone); }
    std::string CheckTips() const override { return "输入正确的11位手机号码"; }
    void Init() override;
    bool CheckInput() const override;
};

}  // namespace kesh

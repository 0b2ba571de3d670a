#pragma once
// AccountLoginInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

class AccountLoginInputForm : public InputFormBase {
    KESH_OBJECT(AccountLoginInputForm, InputFormBase)
public:
    Ptr<InputField> input_Account;
    std::string InputStr() const override { return Read(input_Account); }
    std::string CheckTips() const override { return "需填写账号名/邮箱/手机号"; }
    void Init() override;
    bool CheckInput() const override { return !InputStr().empty(); }
};

}  // namespace kesh

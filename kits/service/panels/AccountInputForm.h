#pragma once
// AccountInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

class AccountInputForm : public InputFormBase {
    KESH_OBJECT(AccountInputForm, InputFormBase)
public:
    Ptr<InputField> input_Account;
    std::string InputStr() const override { return Read(input_Account); }
    std::string CheckTips() const override { return "账号名需5至16位"; }
    void Init() override;
    bool CheckInput() const override;
};

}  // namespace kesh

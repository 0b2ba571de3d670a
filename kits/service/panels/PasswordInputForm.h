#pragma once
// PasswordInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"

namespace kesh {

class PasswordInputForm : public InputFormBase {
    KESH_OBJECT(PasswordInputForm, InputFormBase)
public:
    Ptr<InputField> input_Password;
    std::string InputStr() const override { return Read(input_Password); }
    std::string CheckTips() const override { return "密码需8至12位"; }
    void Init() override;
    bool CheckInput() const override;
};

}  // namespace kesh

#pragma once
// ConfirmPasswordInputForm: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include <string>

#include "engine/ui/InputField.h"
#include "kits/service/panels/InputFormBase.h"
#include "kits/service/panels/PasswordInputForm.h"

namespace kesh {

class ConfirmPasswordInputForm : public InputFormBase {
    KESH_OBJECT(ConfirmPasswordInputForm, InputFormBase)
public:
    Ptr<InputField> input_ConfirmPassword;
    Ptr<PasswordInputForm> passwordInput;
    std::string InputStr() const override { return Read(input_ConfirmPassword); }
    std::string CheckTips() const override { return "密码不一致"; }
    void Init() override;
    // Only a valid password is compared: an invalid one shows its own tip.
    bool CheckInput() const override;
};

}  // namespace kesh

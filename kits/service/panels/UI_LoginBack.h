#pragma once
// UI_LoginBack: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include "engine/ui/Selectable.h"
#include "kits/service/panels/UI_UserBackBase.h"

namespace kesh {

class UI_RegisterBack;

class UI_LoginBack : public UI_UserBackBase {
    KESH_OBJECT(UI_LoginBack, UI_UserBackBase)
public:
    Ptr<UI_RegisterBack> registerBack;
    Ptr<Button> button_ToRegister;
    void Awake() override;
    void ToRegisterBack();
};

}  // namespace kesh

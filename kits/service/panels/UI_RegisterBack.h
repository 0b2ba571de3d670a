#pragma once
// UI_RegisterBack: a part of the account panels (rows, the SMS-code button, modes, panels); they talk to Visitor::user().

#include "engine/core/Component.h"
#include "kits/service/panels/UI_LoginBack.h"
#include "kits/service/panels/UI_UserBackBase.h"

namespace kesh {

class UI_RegisterBack : public UI_UserBackBase {
    KESH_OBJECT(UI_RegisterBack, UI_UserBackBase)
public:
    Ptr<UI_LoginBack> loginBack;
    void ReturnToLoginBack();
};

}  // namespace kesh

/*
 * Login side of the panel pair: adds a button that swaps to the register panel.
 */
#include "kits/service/panels/UI_LoginBack.h"

#include "kits/service/panels/UI_RegisterBack.h"
#include "kits/service/ServiceConfig.h"
#include "kits/service/Visitor.h"

namespace kesh {

void UI_LoginBack::Awake() {
    // The base Awake adds the action button's listener, so an override has to keep this call.
    UI_UserBackBase::Awake();
    if (button_ToRegister) button_ToRegister->onClick.AddListener(Delegate<void()>(this, &UI_LoginBack::ToRegisterBack));
}

void UI_LoginBack::ToRegisterBack() {
    if (registerBack) registerBack->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::UI_LoginBack) {
    KESH_FIELDS(kesh::UI_LoginBack, registerBack, button_ToRegister);
    t.Method("ToRegisterBack", &kesh::UI_LoginBack::ToRegisterBack);
}

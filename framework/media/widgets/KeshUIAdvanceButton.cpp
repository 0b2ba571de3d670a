/*
 * Maps the shown state to one of four objects, activates it and deactivates the rest.
 */
#include "framework/media/widgets/KeshUIAdvanceButton.h"

namespace kesh {

void KeshUIAdvanceButton::OnSetStateHandle(State state, bool) {
    switch (state) {
        case State::Normal:
            Show(normalObject.get());
            break;
        case State::Hover:
            Show(hoverObject ? hoverObject.get() : normalObject.get());
            break;
        case State::Pressed:
            Show(pressObject.get());
            break;
        case State::Disabled:
            Show(disableObject ? disableObject.get() : normalObject.get());
            break;
    }
}

void KeshUIAdvanceButton::Show(GameObject* shown) {
    // Returning before anything is switched off keeps the button from vanishing.
    if (!shown) return;
    shown->SetActive(true);
    // One object may fill several slots, so the comparison with shown keeps it from being switched
    // off again.
    for (GameObject* other : {normalObject.get(), hoverObject.get(), pressObject.get(), disableObject.get()})
        if (other && other != shown) other->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUIAdvanceButton) { KESH_FIELDS(kesh::KeshUIAdvanceButton, normalObject, hoverObject, pressObject, disableObject); }

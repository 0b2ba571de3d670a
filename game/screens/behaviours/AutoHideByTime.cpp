/*
 * Hides its object a set time after each enable; enabling again cancels the pending hide, so the
 * full time starts over.
 */
#include "game/screens/behaviours/AutoHideByTime.h"

#include "engine/core/GameObject.h"

namespace kesh {

void AutoHideByTime::OnEnable() {
    CancelInvoke("Hide");
    Invoke("Hide", time);
}

void AutoHideByTime::Hide() { gameObject()->SetActive(false); }

}  // namespace kesh

KESH_TYPE(kesh::AutoHideByTime) {
    KESH_FIELDS(kesh::AutoHideByTime, time);
    t.Method("Hide", &kesh::AutoHideByTime::Hide);
}

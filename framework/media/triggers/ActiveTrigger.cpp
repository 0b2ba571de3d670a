/*
 * Switches a target object's active state as the trigger turns on and off.
 */
#include "framework/media/triggers/ActiveTrigger.h"

#include "engine/render/Renderer.h"
#include "framework/media/triggers/TriggerHelpers.h"

namespace kesh {

using triggers::MakeMulti;

void ActiveTrigger::OnAwake() { MakeMulti(*this); }
void ActiveTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetShow(true);
}
void ActiveTrigger::TurnOffHandle() { SetShow(false); }
void ActiveTrigger::SetShow(bool isShow) {
    if (!target) target = Ptr<GameObject>(gameObject());
    // With show true, turning on activates the target; with show false, turning on hides it and
    // turning off brings it back.
    if (target) target->SetActive(isShow == show);
}

}  // namespace kesh

KESH_TYPE(kesh::ActiveTrigger) {
    using T = kesh::ActiveTrigger;
    KESH_FIELDS(T, show, target);
    t.Method("SetShow", &T::SetShow);
}

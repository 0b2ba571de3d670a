/*
 * Takes each turn through a guard, a preparation hook, the state change and then a handling, which
 * runs at once or through a named delayed call.
 */
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

void TriggerObject::TurnOn() {
    if (!CanTurnOn()) return;
    ReadyTurnOn();
    // Set before the delay, so with multiTurnOn false a second TurnOn during the wait is refused
    // and does not restart the countdown.
    isTurnOn = true;
    DeleteInvokes();
    if (float delay = TurnOnDelay(); delay > 0)
        Invoke("TurnOnHandle", delay);
    else
        TurnOnHandle();
}

void TriggerObject::TurnOff() {
    if (!CanTurnOff()) return;
    ReadyTurnOff();
    isTurnOn = false;
    DeleteInvokes();
    if (float delay = TurnOffDelay(); delay > 0)
        Invoke("TurnOffHandle", delay);
    else
        TurnOffHandle();
}

void TriggerObject::Flip() {
    if (isTurnOn)
        TurnOff();
    else
        TurnOn();
}

void TriggerObject::DeleteInvokes() {
    CancelInvoke("TurnOnHandle");
    CancelInvoke("TurnOffHandle");
}

}  // namespace kesh

KESH_TYPE(kesh::TriggerObject) {
    using T = kesh::TriggerObject;
    KESH_FIELDS(T, turnOnDelay, turnOffDelay, multiTurnOn, multiTurnOff, isTurnOn, hasTurnOn);
    t.Method("TurnOn", &T::TurnOn);
    t.Method("TurnOff", &T::TurnOff);
    t.Method("Flip", &T::Flip);
    t.Method("TurnOnHandle", &T::TurnOnHandle);
    t.Method("TurnOffHandle", &T::TurnOffHandle);
}

#pragma once
// TriggerObject: the base of the trigger components that scene authors chain. It owns the on/off
// state, the repeat rules and the optional delays; each kind overrides only the hooks.

#include "framework/core/app/BaseObject.h"

namespace kesh {

class TriggerObject : public BaseObject {
    KESH_OBJECT(TriggerObject, BaseObject)
public:
    float turnOnDelay = 0;   // seconds
    float turnOffDelay = 0;  // seconds
    bool multiTurnOn = false;
    bool multiTurnOff = false;
    // Set the moment the trigger is turned on, before any delay.
    bool isTurnOn = false;
    // Set by every turn-on handling, never cleared.
    bool hasTurnOn = false;

    virtual void ReadyTurnOn() {}
    virtual void ReadyTurnOff() {}
    virtual void TurnOnHandle() { hasTurnOn = true; }
    virtual void TurnOffHandle() {}
    virtual bool CanTurnOn() { return multiTurnOn || !isTurnOn; }
    virtual bool CanTurnOff() { return multiTurnOff || isTurnOn; }
    virtual float TurnOnDelay() { return turnOnDelay; }
    virtual float TurnOffDelay() { return turnOffDelay; }

    // Both cancel both pending handlings, so the last of several quick turns wins.
    void TurnOn();
    void TurnOff();
    void Flip();
    void DeleteInvokes();
    bool IsTurnOn() const { return isTurnOn; }
    bool HasTurnOn() const { return hasTurnOn; }
};

}  // namespace kesh

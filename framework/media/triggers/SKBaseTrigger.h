#pragma once
// Triggers that play skeletal animations when turned on or off, through the registry's guarded
// play (an animation already current on track 0 is never restarted): SKBaseTrigger is their base,
// SKAnimTrigger plays one animation on and another off and reports each finish, RandomAnimTrigger
// plays one picked at random.

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class SKBaseTrigger : public TriggerObject {
    KESH_OBJECT(SKBaseTrigger, TriggerObject)
public:
    // The component whose object carries the skeleton; the trigger's own when unset.
    Ptr<Component> skAnim;

    // The skeleton component, looked up once on skAnim's object.
    Component* SkAnim();
    bool PlayAnimation(const std::string& animName, bool isLoop, const SpineCompleteCallback& complete = {});
    void UpdateImmediately();
    // Empties every track.
    void ClearMix();
    void ResetState();

    void OnDestroyed() override;

private:
    Ptr<Component> _animation;
};

class SKAnimTrigger : public SKBaseTrigger {
    KESH_OBJECT(SKAnimTrigger, SKBaseTrigger)
public:
    std::string turnOn;
    bool turnOnLoop = false;
    bool turnOnImmediately = false;
    std::string turnOff;
    bool turnOffLoop = false;
    // Turn off when the turn-on animation completes.
    bool autoTurnOff = false;
    bool turnOffImmediately = false;
    CallbackList<> onHandles, onFinishHandles, offHandles, offFinishHandles;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    // False while skAnim is unset (the fallback to the own object does not count here).
    bool CanTurnOn() override { return skAnim && SKBaseTrigger::CanTurnOn(); }
    bool CanTurnOff() override { return skAnim && SKBaseTrigger::CanTurnOff(); }

private:
    // Stays recorded on track 0, so a looping animation reports at every completion.
    void OnAnimComplete();
};

class RandomAnimTrigger : public SKBaseTrigger {
    KESH_OBJECT(RandomAnimTrigger, SKBaseTrigger)
public:
    std::vector<std::string> animations;
    bool isLoop = false;
    CallbackList<> onHandles, onFinishHandles;

    void TurnOnHandle() override;

private:
    void OnAnimComplete() { onFinishHandles.Invoke(); }
};

}  // namespace kesh

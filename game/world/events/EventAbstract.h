#pragma once
// EventAbstract: the base of scene events, small components that do one thing to the room when
// fired, alone (EventOn) or as the group of every event on one object (the static EventOn).
// SwitchEvent keeps an on/off state, SliderEvent a slider position, TransMoveEvent and
// TransSliderEvent are the bases of the tweened and slider-driven transforms. SpineAssetData finds
// the skeleton on an object for the skeletal events and points.

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace kesh {

class EventAbstract : public MonoBehaviour {
    KESH_OBJECT(EventAbstract, MonoBehaviour)
public:
    bool isInitiative = false;
    // Seconds of game time between firing and the action.
    float deltaTime = 0;

    // Runs the action now, or after deltaTime by a timed call (dropped when the event goes).
    void EventOn();
    // Fires every event of the object that carries `group`, in component order.
    static void EventOn(EventAbstract* group);

    // The action, guarded against chains that come back to an event already running: such a
    // fire is dropped (and logged once per event), so events that fire each other cannot loop.
    void RunAction();
    bool IsRunning() const { return running; }

    void Start() override;

protected:
    virtual void EventAction() = 0;

private:
    bool running = false;
    bool loopLogged = false;
};

class SwitchEvent : public EventAbstract {
    KESH_OBJECT(SwitchEvent, EventAbstract)
public:
    Ptr<EventAbstract> onEvents;
    Ptr<EventAbstract> offEvents;
    CallbackList<bool> onSwitchChange;
    bool switchOn = false;

    // A new state fires its group and reports it; the same state does nothing.
    void Switch(bool on);
    virtual void ChangeSwitch() { Switch(!switchOn); }

protected:
    void EventAction() override { ChangeSwitch(); }
};

class SliderEvent : public EventAbstract {
    KESH_OBJECT(SliderEvent, EventAbstract)
public:
    // The slider position its controller stores before firing (0 to 1 for a UI slider).
    float value = 0;
};

class TransMoveEvent : public EventAbstract {
    KESH_OBJECT(TransMoveEvent, EventAbstract)
public:
    Ptr<Transform> trans;
    Vector3 initPos;
    Vector3 tarPos;
    Ptr<Transform> initTrans;
    Ptr<Transform> tarTrans;
    float totalTime = 1;

    void MoveStart() { MoveTrans(); }
    void SetInitPos(float x, float y, float z) { initPos = {x, y, z}; }
    void SetTarPos(float x, float y, float z) { tarPos = {x, y, z}; }
    virtual void MoveTrans() {}

    void Awake() override;

protected:
    void EventAction() override { MoveTrans(); }
};

class TransSliderEvent : public SliderEvent {
    KESH_OBJECT(TransSliderEvent, SliderEvent)
public:
    Ptr<Transform> trans;
    // The values at slider 0 and slider 1.
    Vector3 startV;
    Vector3 endV;

    virtual void SetTrans() {}

protected:
    void EventAction() override { SetTrans(); }
    // The value between startV and endV; false (and a log line) without a transform.
    bool Lerped(Vector3& out);
};

// The skeleton on an object: `state` and `skeleton` are the component that carries them (a world
// skeleton or a UI skeleton graphic).
class SpineAssetData : public Record {
    KESH_OBJECT(SpineAssetData, Record)
public:
    Ptr<Transform> trans;
    Ptr<Component> state;
    Ptr<Component> skeleton;
    Ptr<SkeletonDataAsset> asset;

    void ComponentsGet(Component* owner);
    bool GetSpineReady(Component* asker) const;

    // The running animation state and skeleton; null until the component has built them.
    skeleton::AnimationState* State() const;
    skeleton::Skeleton* Skeleton() const;
};

}  // namespace kesh

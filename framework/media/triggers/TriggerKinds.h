#pragma once
// The trigger kinds scene authors chain (each does one thing when turned on or off), and the
// starter components that turn arrays of them on at awake, at start or by the level the player
// came from.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/RunState.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class Renderer;

// Turns every set entry on (or off) in array order.
void TurnTriggerList(const std::vector<Ptr<TriggerObject>>& triggers, bool on);

// Shows or hides an object (its own when no target is set); multi.
class ActiveTrigger : public TriggerObject {
    KESH_OBJECT(ActiveTrigger, TriggerObject)
public:
    bool show = true;
    Ptr<GameObject> target;

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    // The target is active when isShow equals show.
    virtual void SetShow(bool isShow);
};

class BusyTrigger : public TriggerObject {
    KESH_OBJECT(BusyTrigger, TriggerObject)
public:
    bool isBusy = false;
    bool IsBusy() const { return isBusy; }

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};

class ChangeParentTrigger : public TriggerObject {
    KESH_OBJECT(ChangeParentTrigger, TriggerObject)
public:
    Ptr<Transform> target;
    Ptr<Transform> newParent;
    // Keep the local values (the target takes its place relative to the new parent) instead of the world ones.
    bool setPositionZero = false;

    void TurnOnHandle() override;
};

class ChangeSortingTrigger : public TriggerObject {
    KESH_OBJECT(ChangeSortingTrigger, TriggerObject)
public:
    Ptr<Renderer> targetRender;
    std::string sortingLayer;
    bool overrideOrder = false;
    int sortingOrder = 0;
    std::string oldSortingName;
    int oldSortingOrder = 0;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};

// Runs its callback list; multi.
class KeshMessage : public TriggerObject {
    KESH_OBJECT(KeshMessage, TriggerObject)
public:
    CallbackList<> handles;

    void OnAwake() override;
    void TurnOnHandle() override;
};

class EnableTrigger : public TriggerObject {
    KESH_OBJECT(EnableTrigger, TriggerObject)
public:
    std::vector<Ptr<Behaviour>> scripts;
    bool enable = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;

private:
    void Apply(bool value);
};

// Goes to a level, optionally after fading to dark.
class GotoLevelTrigger : public TriggerObject {
    KESH_OBJECT(GotoLevelTrigger, TriggerObject)
public:
    std::string level;
    bool useEffect = true;
    float effectDuration = 0.5f;  // seconds

    // Stand-ins for the root object's fade to dark and level change (tests); unset, the root
    // object's own are used. Without a root object the change runs at once and goes nowhere.
    static std::function<void(float, std::function<void()>)>& lightToDark() { return Run().lightToDark; }
    static std::function<void(const std::string&)>& gotoLevel() { return Run().gotoLevel; }

    void TurnOnHandle() override;
    void Change() { OnChangeHandle(); }
    virtual void OnChangeHandle();

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<void(float, std::function<void()>)> lightToDark;
        std::function<void(const std::string&)> gotoLevel;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

// Turns all its triggers on (off with reverse); multi.
class PlayTriggers : public TriggerObject {
    KESH_OBJECT(PlayTriggers, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    bool reverse = false;

    void OnAwake() override;
    void TurnOnHandle() override;
};

// Turns one entry picked uniformly with the shared random generator on.
class RandomTrigger : public TriggerObject {
    KESH_OBJECT(RandomTrigger, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
};

// Each turn-on turns the next entry on, until the list is used up.
class SequenceTrigger : public TriggerObject {
    KESH_OBJECT(SequenceTrigger, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    int curIndex = 0;

    bool CanTurnOn() override;
    void TurnOnHandle() override;
    int TriggerCount() const { return static_cast<int>(triggers.size()); }
    void DoTrigger(int index);
    void Finish() { TurnOff(); }
    void ResetData() { curIndex = 0; }
};

// Runs afterHandles while its busy trigger is busy, else beforeHandles; may turn on again.
class TriggerByBusy : public TriggerObject {
    KESH_OBJECT(TriggerByBusy, TriggerObject)
public:
    Ptr<BusyTrigger> busyTrigger;
    CallbackList<> beforeHandles;
    CallbackList<> afterHandles;

    void OnAwake() override;
    void TurnOnHandle() override;
};

// Turns its triggers on only while none of its conditions is on.
class TriggerByTriggers : public TriggerObject {
    KESH_OBJECT(TriggerByTriggers, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> conditions;
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
};

// Turns its triggers on after a fixed or random wait ("DoTrigger").
class WaitTrigger : public TriggerObject {
    KESH_OBJECT(WaitTrigger, TriggerObject)
public:
    float delay = 1;  // seconds
    bool randomWait = false;
    float delayMin = 1;
    float delayMax = 2;
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnDisabled() override;
    void DoTrigger();
};

// ---- starters ---------------------------------------------------------------------------------

class TriggerOnAwake : public BaseObject {
    KESH_OBJECT(TriggerOnAwake, BaseObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    // Stand-in for the root object's ready flag (tests); unset, the triggers fire only while a
    // root object is ready.
    static std::function<bool()>& isFrameworkReady() { return Run().isFrameworkReady; }

    void OnAwake() override;

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<bool()> isFrameworkReady;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class TriggerOnStart : public BaseObject {
    KESH_OBJECT(TriggerOnStart, BaseObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;

    void OnStart() override;
};

// afterTriggers when the player came from fromLevel, else beforeTriggers; needs the level-control module.
class TriggerFromLevel : public BaseObject {
    KESH_OBJECT(TriggerFromLevel, BaseObject)
public:
    std::string fromLevel;
    std::vector<Ptr<TriggerObject>> beforeTriggers;
    std::vector<Ptr<TriggerObject>> afterTriggers;

    void OnStart() override;
};

}  // namespace kesh

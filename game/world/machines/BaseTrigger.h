#pragma once
// BaseTrigger: starts the sequence of actions authored as its direct children. Triggers start
// themselves (status changes, a year, a skeleton event); starting one while its sequence runs
// starts a second run beside the first.

#include <string>
#include <vector>

#include "framework/media/skeleton/SpineEntity.h"
#include "game/world/machines/BaseAction.h"
#include "game/world/status/StatusParam.h"

namespace kesh::world {

class BaseTrigger : public BaseState {
    KESH_OBJECT(BaseTrigger, BaseState)
public:
    std::vector<Ptr<BaseAction>> baseActions;
    const std::vector<Ptr<BaseAction>>& Actions() const { return baseActions; }

    void Awake() override;
    void OnEnter() override;
    // The actions of active direct children, in sibling order; fixed at wake.
    void OnAddState() override;
    void StatePfbValue() override { typeDir = "Action"; }
    virtual void CheckExecute() {}
};

// Starts when its statuses give `condition`: at each change of a listed status while enabled, and
// at the life-cycle moments of `triggerType`.
class StatusTrigger : public BaseTrigger {
    KESH_OBJECT(StatusTrigger, BaseTrigger)
public:
    enum TriggerType { Awake_ = 1, Enable = 2, Start_ = 4, Disable = 8 };

    bool condition = true;
    std::vector<StatusParam> statusParams;
    int triggerType = Enable;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void CheckExecute() override { CheckStatus(); }
    void CheckStatus();
    bool IsStatus() const;

    virtual void RegisterSaveTypeEvent();
    virtual void DeleteSaveTypeEvent();
    virtual void OnValueChanged();

private:
    void ListenTo(bool add);
};

// A status trigger that tests only while its year is the current level and the level strip is not
// dragged, and again at each level change to its year.
class YearTrigger : public StatusTrigger {
    KESH_OBJECT(YearTrigger, StatusTrigger)
public:
    std::string yearId;

    void CheckExecute() override;
    void CheckLevel(const std::string& before, const std::string& now);
    void RegisterSaveTypeEvent() override;
    void DeleteSaveTypeEvent() override;
    void OnValueChanged() override;
};

// Starts at each firing of one named event of a skeleton animation.
class SpineEventTrigger : public BaseTrigger {
    KESH_OBJECT(SpineEventTrigger, BaseTrigger)
public:
    Ptr<WorldSkeleton> target;
    std::string spineEventName;
    Ptr<SkeletonGraphic> target2;
    std::string spineEventName2;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleEvent(const SpineEventData& event);

private:
    std::string eventName;
    bool hasEvent = false;
    std::unique_ptr<SpineEntity> _spineEntity;
};

}  // namespace kesh::world

#pragma once
// BaseAction: one step of a trigger's sequence. Execute waits `delayTime`, runs the action's work
// (RunningLogic), and once the work has run over waits `waitTime` and executes the next action of
// the sequence that holds it. With `waitUntilFinish` off the hand-over counts from the moment the
// action was executed instead, and the run-over adds none: every execution hands over once.

#include <vector>

#include "engine/core/CallbackList.h"
#include "game/world/machines/BaseState.h"
#include "game/world/status/StatusParam.h"

namespace kesh::world {

class BaseAction : public BaseState {
    KESH_OBJECT(BaseAction, BaseState)
public:
    float delayTime = 0;
    float waitTime = 0;
    bool waitUntilFinish = true;
    // Callbacks bound in content, called when the action runs.
    CallbackList<> _boundEvent;

    void OnEnter() override;
    void OnRunning() override;
    void OnRunOver() override;
    void StatePfbValue() override { typeDir = "Action"; }

    // The action's work. The base only calls the bound callbacks and never runs over.
    virtual void RunningLogic();
    // Schedules the hand-over ("Continue") after `waitTime`.
    virtual void DelayContinue();
    // The hand-over: executes the next action of the holder's sequence, or ends it.
    void Continue();

protected:
    void InvokeBound();
};

// Runs its nested sequence when its statuses give `isTrue`, and runs over when the last nested
// action hands over to it; otherwise it runs over at once.
class ConditionAction : public BaseAction {
    KESH_OBJECT(ConditionAction, BaseAction)
public:
    std::vector<Ptr<BaseAction>> baseActions;
    std::vector<StatusParam> statusParams;
    bool isTrue = true;

    const std::vector<Ptr<BaseAction>>& Actions() const { return baseActions; }
    bool CheckCondition() const;

    void Awake() override;
    void OnAddState() override;
    void RunningLogic() override;
};

// Fills in the holder of every collected action that has none.
void AdoptActions(BaseState& holder, const std::vector<Ptr<BaseAction>>& actions);

}  // namespace kesh::world

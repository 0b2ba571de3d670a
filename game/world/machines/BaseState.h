#pragma once
// The room's state machine: states are components on scene objects. A trigger holds a sequence of
// actions (its direct child objects' actions, in sibling order); each action waits its delay,
// runs, and hands over to the next one after its wait time. These classes live in namespace
// kesh::world, apart from the framework's state-machine actions of the same names.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace kesh::world {

class BaseState : public MonoBehaviour {
    KESH_OBJECT(BaseState, MonoBehaviour)
public:
    // The last step the state went through; nothing branches on it.
    enum class ExecuteType { None = 0, Enter = 1, Running = 2, RunOver = 3, Exit = 4 };

    std::string typeDir = "Action";
    ExecuteType executeType = ExecuteType::None;
    // The trigger or condition action whose sequence holds this state. Content may leave it unset
    // for a direct child: the holder fills it in when it collects its sequence.
    Ptr<BaseState> parentState;
    // Templates offered to authors (paths); the game never reads them.
    std::vector<std::string> statePfbs;

    void Awake() override { executeType = ExecuteType::None; }

    virtual void OnEnter() { executeType = ExecuteType::Enter; }
    virtual void OnRunning() { executeType = ExecuteType::Running; }
    virtual void OnRunOver() { executeType = ExecuteType::RunOver; }
    virtual void OnExit() { executeType = ExecuteType::Exit; }

    virtual void Execute() { OnEnter(); }
    virtual void Running() { OnRunning(); }
    virtual void RunOver() { OnRunOver(); }
    virtual void Exit() { OnExit(); }

    virtual void OnAddState() {}
    virtual void StatePfbValue() {}
};

// The root object under which a room's triggers are authored.
class BaseStateMachine : public BaseState {
    KESH_OBJECT(BaseStateMachine, BaseState)
public:
    void Awake() override {}
    void StatePfbValue() override { typeDir = "Trigger"; }
};

class DefaultStateMachine : public BaseStateMachine {
    KESH_OBJECT(DefaultStateMachine, BaseStateMachine)
};

// An authoring marker.
class StateTool : public MonoBehaviour {
    KESH_OBJECT(StateTool, MonoBehaviour)
};

}  // namespace kesh::world

KESH_ENUM_NAMES(kesh::world::BaseState::ExecuteType, "None", "Enter", "Running", "RunOver", "Exit")

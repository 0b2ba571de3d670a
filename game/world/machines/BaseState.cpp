/*
 * Registers the state's fields and its step methods by name, the same names BaseAction passes to
 * Invoke, such as "Running" after the delay.
 */
#include "game/world/machines/BaseState.h"

#include "engine/core/GameObject.h"

using namespace kesh::world;

KESH_TYPE(kesh::world::BaseState) {
    KESH_FIELDS(BaseState, typeDir, executeType, parentState, statePfbs);
    t.Method("Execute", &BaseState::Execute);
    t.Method("Running", &BaseState::Running);
    t.Method("RunOver", &BaseState::RunOver);
    t.Method("Exit", &BaseState::Exit);
}
KESH_TYPE(kesh::world::BaseStateMachine) {}
KESH_TYPE(kesh::world::DefaultStateMachine) {}
KESH_TYPE(kesh::world::StateTool) {}

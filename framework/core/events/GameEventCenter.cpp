#include "framework/core/events/GameEventCenter.h"

#include "engine/core/RunState.h"

namespace kesh {

namespace {
// The run's bus, emptied with the run once every object is gone.
struct GameEventCenterRun {
    EventCenter center;
};
}  // namespace

// Part of the library's registration.
void RegisterGameEventCenterRun() { RunState::Register<GameEventCenterRun>(); }

EventCenter& GameEventCenter::Event() { return RunState::Get<GameEventCenterRun>().center; }

std::string GameEventCenter::KeyText(EventId id) { return EnumToString(id); }

}  // namespace kesh

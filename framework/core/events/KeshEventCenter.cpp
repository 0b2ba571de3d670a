#include "framework/core/events/KeshEventCenter.h"

#include "engine/core/RunState.h"

namespace kesh {

namespace {
// The run's bus, emptied with the run once every object is gone.
struct KeshEventCenterRun {
    EventCenter center;
};
}  // namespace

// Part of the library's registration.
void RegisterKeshEventCenterRun() { RunState::Register<KeshEventCenterRun>(); }

EventCenter& KeshEventCenter::Default() { return RunState::Get<KeshEventCenterRun>().center; }

}  // namespace kesh

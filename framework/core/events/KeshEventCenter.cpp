#include "framework/core/events/KeshEventCenter.h"

#include "framework/core/app/FrameworkRun.h"

namespace kesh {

EventCenter& KeshEventCenter::Default() {
    // Never destroyed: listeners may remove themselves during exit.
    static EventCenter* center = [] {
        FrameworkRun::OnEngineStop([] { *center = EventCenter(); });
        return new EventCenter();
    }();
    return *center;
}

}  // namespace kesh

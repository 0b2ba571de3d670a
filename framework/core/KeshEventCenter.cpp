#include "framework/core/KeshEventCenter.h"

#include "framework/core/FrameworkRun.h"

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

#include "framework/core/events/GameEventCenter.h"

#include "framework/core/app/FrameworkRun.h"

namespace kesh {

EventCenter& GameEventCenter::Event() {
    // Never destroyed: listeners may remove themselves during exit.
    static EventCenter* center = [] {
        FrameworkRun::OnEngineStop([] { *center = EventCenter(); });
        return new EventCenter();
    }();
    return *center;
}

std::string GameEventCenter::KeyText(EventId id) { return EnumToString(id); }

}  // namespace kesh

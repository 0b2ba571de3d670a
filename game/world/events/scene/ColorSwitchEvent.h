#pragma once
// ColorSwitchEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "engine/skeleton/WorldSkeleton.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// A switch that also colours one slot of a skeleton.
class ColorSwitchEvent : public SwitchEvent {
    KESH_OBJECT(ColorSwitchEvent, SwitchEvent)
public:
    Ptr<WorldSkeleton> skeleton;
    std::string slotName;
    Color offColor{1, 1, 1, 1};
    Color onColor{1, 1, 1, 1};

    // The slot lives inside the skeleton, which may be rebuilt, so it is found by name on each use.
    void Start() override {}
    void ChangeSwitch() override;
};

}  // namespace kesh

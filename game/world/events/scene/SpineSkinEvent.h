#pragma once
// SpineSkinEvent: a scene event kind; it does one thing to the room when fired (see EventAbstract).

#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

// Changes the skin of a world skeleton, a UI skeleton, or both.
class SpineSkinEvent : public EventAbstract {
    KESH_OBJECT(SpineSkinEvent, EventAbstract)
public:
    Ptr<WorldSkeleton> skeleton;
    std::string skeletonSkinName;
    Ptr<SkeletonGraphic> graphic;
    std::string graphicSkinName;

protected:
    void EventAction() override;
};

}  // namespace kesh

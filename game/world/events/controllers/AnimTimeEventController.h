#pragma once
// AnimTimeEventController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "engine/time/Routine.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class AnimTimeEvent : public Record {
    KESH_OBJECT(AnimTimeEvent, Record)
public:
    float deltaTime = 2;
    bool hasNone = false;
    Ptr<EventAbstract> eventInfo;
    CallbackList<> onEvent;
};

// Fires its groups at once and then every deltaTime seconds while its object is active.
class AnimTimeEventController : public ControllerForm {
    KESH_OBJECT(AnimTimeEventController, ControllerForm)
public:
    std::vector<AnimTimeEvent> events;
    void Init() override;

private:
    Routine Timer(size_t entry);
};

}  // namespace kesh

#pragma once
// MultiSwitchController: connects one kind of room input to event groups (see ControllerForm).

#include <functional>
#include <vector>

#include "engine/time/Routine.h"
#include "game/world/events/controllers/ControllerForm.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class SwitchEventInfo : public Record {
    KESH_OBJECT(SwitchEventInfo, Record)
public:
    CallbackList<> onSwitchAll;
    std::vector<Ptr<SwitchEvent>> switchs;
    Ptr<EventAbstract> eventInfo;

    bool AllOn() const;
};

// Fires a group one frame after a switch turns on, when every switch of its entry is on.
class MultiSwitchController : public ControllerForm {
    KESH_OBJECT(MultiSwitchController, ControllerForm)
public:
    std::vector<SwitchEventInfo> events;
    void Init() override;

protected:
    // Calls `onOn` whenever a switch of `switchs` turns on.
    void BindSwitches(const std::vector<Ptr<SwitchEvent>>& switchs, const std::function<void()>& onOn);
    static void AppendGroup(CallbackList<>& list, EventAbstract* eventInfo);

private:
    Routine CheckAll(size_t entry);
};

using MultiSwitchClass = CallbackList<std::vector<Ptr<SwitchEvent>>>;

}  // namespace kesh

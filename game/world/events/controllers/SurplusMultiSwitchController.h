#pragma once
// SurplusMultiSwitchController: connects one kind of room input to event groups (see ControllerForm).

#include <vector>

#include "engine/time/Routine.h"
#include "game/world/events/controllers/MultiSwitchController.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class SurplusSwitchEventInfo : public SwitchEventInfo {
    KESH_OBJECT(SurplusSwitchEventInfo, SwitchEventInfo)
public:
    int maxOnNum = 0;
    CallbackList<> onSwitchFalse;
    std::vector<Ptr<SwitchEvent>> surplusSwitchs;
    MultiSwitchClass onNumOn;
};

// Counts the switches that are on: enough of them report; a surplus one among them turns them back.
class SurplusMultiSwitchController : public MultiSwitchController {
    KESH_OBJECT(SurplusMultiSwitchController, MultiSwitchController)
public:
    std::vector<SurplusSwitchEventInfo> surplusEvents;
    void Init() override;

private:
    Routine Count(size_t entry);
};

}  // namespace kesh

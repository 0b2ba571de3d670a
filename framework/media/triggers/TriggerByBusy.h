#pragma once
// TriggerByBusy: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/BusyTrigger.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Runs afterHandles while its busy trigger is busy, else beforeHandles; may turn on again.
class TriggerByBusy : public TriggerObject {
    KESH_OBJECT(TriggerByBusy, TriggerObject)
public:
    Ptr<BusyTrigger> busyTrigger;
    CallbackList<> beforeHandles;
    CallbackList<> afterHandles;

    void OnAwake() override;
    void TurnOnHandle() override;
};

}  // namespace kesh

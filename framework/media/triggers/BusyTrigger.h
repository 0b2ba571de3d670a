#pragma once
// BusyTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class BusyTrigger : public TriggerObject {
    KESH_OBJECT(BusyTrigger, TriggerObject)
public:
    bool isBusy = false;
    bool IsBusy() const { return isBusy; }

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};

}  // namespace kesh

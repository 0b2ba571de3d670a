#pragma once
// TriggerByTriggers: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Turns its triggers on only while none of its conditions is on.
class TriggerByTriggers : public TriggerObject {
    KESH_OBJECT(TriggerByTriggers, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> conditions;
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
};

}  // namespace kesh

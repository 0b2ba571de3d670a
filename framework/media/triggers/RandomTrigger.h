#pragma once
// RandomTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Turns one entry picked uniformly with the shared random generator on.
class RandomTrigger : public TriggerObject {
    KESH_OBJECT(RandomTrigger, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
};

}  // namespace kesh

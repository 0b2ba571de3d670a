#pragma once
// PlayTriggers: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Turns all its triggers on (off with reverse); multi.
class PlayTriggers : public TriggerObject {
    KESH_OBJECT(PlayTriggers, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    bool reverse = false;

    void OnAwake() override;
    void TurnOnHandle() override;
};

}  // namespace kesh

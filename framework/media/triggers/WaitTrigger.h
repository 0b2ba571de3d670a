#pragma once
// WaitTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Turns its triggers on after a fixed or random wait ("DoTrigger").
class WaitTrigger : public TriggerObject {
    KESH_OBJECT(WaitTrigger, TriggerObject)
public:
    float delay = 1;  // seconds
    bool randomWait = false;
    float delayMin = 1;
    float delayMax = 2;
    std::vector<Ptr<TriggerObject>> triggers;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnDisabled() override;
    void DoTrigger();
};

}  // namespace kesh

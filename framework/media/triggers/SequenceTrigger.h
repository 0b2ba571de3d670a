#pragma once
// SequenceTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Each turn-on turns the next entry on, until the list is used up.
class SequenceTrigger : public TriggerObject {
    KESH_OBJECT(SequenceTrigger, TriggerObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    int curIndex = 0;

    bool CanTurnOn() override;
    void TurnOnHandle() override;
    int TriggerCount() const { return static_cast<int>(triggers.size()); }
    void DoTrigger(int index);
    void Finish() { TurnOff(); }
    void ResetData() { curIndex = 0; }
};

}  // namespace kesh

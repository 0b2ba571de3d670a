#pragma once
// KeshMessage: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Runs its callback list; multi.
class KeshMessage : public TriggerObject {
    KESH_OBJECT(KeshMessage, TriggerObject)
public:
    CallbackList<> handles;

    void OnAwake() override;
    void TurnOnHandle() override;
};

}  // namespace kesh

#pragma once
// ChangeParentTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class ChangeParentTrigger : public TriggerObject {
    KESH_OBJECT(ChangeParentTrigger, TriggerObject)
public:
    Ptr<Transform> target;
    Ptr<Transform> newParent;
    // Keep the local values (the target takes its place relative to the new parent) instead of the world ones.
    bool setPositionZero = false;

    void TurnOnHandle() override;
};

}  // namespace kesh

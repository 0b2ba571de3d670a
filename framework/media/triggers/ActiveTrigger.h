#pragma once
// ActiveTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Shows or hides an object (its own when no target is set); multi.
class ActiveTrigger : public TriggerObject {
    KESH_OBJECT(ActiveTrigger, TriggerObject)
public:
    bool show = true;
    Ptr<GameObject> target;

    void OnAwake() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    // The target is active when isShow equals show.
    virtual void SetShow(bool isShow);
};

}  // namespace kesh

#pragma once
// EnableTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class EnableTrigger : public TriggerObject {
    KESH_OBJECT(EnableTrigger, TriggerObject)
public:
    std::vector<Ptr<Behaviour>> scripts;
    bool enable = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;

private:
    void Apply(bool value);
};

}  // namespace kesh

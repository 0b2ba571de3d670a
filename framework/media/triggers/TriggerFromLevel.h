#pragma once
// TriggerFromLevel: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// afterTriggers when the player came from fromLevel, else beforeTriggers; needs the level-control module.
class TriggerFromLevel : public BaseObject {
    KESH_OBJECT(TriggerFromLevel, BaseObject)
public:
    std::string fromLevel;
    std::vector<Ptr<TriggerObject>> beforeTriggers;
    std::vector<Ptr<TriggerObject>> afterTriggers;

    void OnStart() override;
};

}  // namespace kesh

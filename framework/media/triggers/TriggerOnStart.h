#pragma once
// TriggerOnStart: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <vector>

#include "engine/core/CallbackList.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class TriggerOnStart : public BaseObject {
    KESH_OBJECT(TriggerOnStart, BaseObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;

    void OnStart() override;
};

}  // namespace kesh

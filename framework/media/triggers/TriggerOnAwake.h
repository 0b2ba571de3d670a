#pragma once
// TriggerOnAwake: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <functional>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/RunState.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

class TriggerOnAwake : public BaseObject {
    KESH_OBJECT(TriggerOnAwake, BaseObject)
public:
    std::vector<Ptr<TriggerObject>> triggers;
    // Stand-in for the root object's ready flag (tests); unset, the triggers fire only while a
    // root object is ready.
    static std::function<bool()>& isFrameworkReady() { return Run().isFrameworkReady; }

    void OnAwake() override;

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<bool()> isFrameworkReady;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

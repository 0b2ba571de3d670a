#pragma once
// GotoLevelTrigger: a trigger kind scene authors chain, or a starter that turns triggers on (see TriggerObject).

#include <functional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/RunState.h"
#include "framework/media/triggers/TriggerObject.h"

namespace kesh {

// Goes to a level, optionally after fading to dark.
class GotoLevelTrigger : public TriggerObject {
    KESH_OBJECT(GotoLevelTrigger, TriggerObject)
public:
    std::string level;
    bool useEffect = true;
    float effectDuration = 0.5f;  // seconds

    // Stand-ins for the root object's fade to dark and level change (tests); unset, the root
    // object's own are used. Without a root object the change runs at once and goes nowhere.
    static std::function<void(float, std::function<void()>)>& lightToDark() { return Run().lightToDark; }
    static std::function<void(const std::string&)>& gotoLevel() { return Run().gotoLevel; }

    void TurnOnHandle() override;
    void Change() { OnChangeHandle(); }
    virtual void OnChangeHandle();

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<void(float, std::function<void()>)> lightToDark;
        std::function<void(const std::string&)> gotoLevel;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

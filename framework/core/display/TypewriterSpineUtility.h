#pragma once
// TypewriterSpineUtility: the typewriter of one room. Its keys (the active descendants of Mask)
// follow the written letters, one key per letter; when the room's status "0005" is done at start,
// the typewriter's skeleton plays "loop2" once.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class TypewriterSpineUtility : public BaseObject {
    KESH_OBJECT(TypewriterSpineUtility, BaseObject)
public:
    std::vector<Ptr<Transform>> writeTransform;
    std::vector<Ptr<Transform>> target;
    Ptr<Transform> Mask;
    Ptr<Transform> daziji;

    void OnStart() override;
    void Update() override;

    // Whether a game status is done; the game's status save manager installs it.
    static std::function<bool(const std::string&)>& IsStatusDone() { return Run().IsStatusDone; }

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::function<bool(const std::string&)> IsStatusDone;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

#pragma once
// SpringPosition: springs its object's position towards `target` with no duration, lands on it
// exactly once close enough, runs its finished callback and disables itself.

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class SpringPosition : public BaseObject {
    KESH_OBJECT(SpringPosition, BaseObject)
public:
    using OnFinished = Delegate<void()>;

    // The spring whose finished callback is running.
    static Ptr<SpringPosition>& current() { return Run().current; }

    Vector3 target;
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    OnFinished onFinished;
    Ptr<Transform> mTrans;
    float mThreshold = 0;

    // Gets or adds the object's spring; a spring that was not running starts with a new threshold.
    static SpringPosition* Begin(GameObject* go, Vector3 pos, float strength);

    void OnStart() override;
    void Update() override;

    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<SpringPosition> current;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

#pragma once
// AntiTweener: the base of the kit's own tweens, on the shared tween core. While enabled it
// advances a factor from 0 to 1 (or back) over `duration` after `delay`, eases it and hands it to
// OnUpdate. A Once tween that ends disables itself and raises its finish event; Loop wraps;
// PingPong turns round.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "framework/tween/components/FactorTweener.h"
#include "kits/antiaddiction/AntiBaseObject.h"
#include "kits/antiaddiction/AntiTweenMath.h"

namespace kesh {

class AntiTweener : public FactorTweener<AntiTweener, AntiBaseObject> {
    KESH_OBJECT(AntiTweener, AntiBaseObject)
    using Core = FactorTweener<AntiTweener, AntiBaseObject>;
    friend Core;

public:
    using FinishHandle = Delegate<void()>;

    Event<void()> finishEvent;
    RoutineHandle _updateRoutine;

    // 1000 while `duration` is 0, whatever the direction; else as the shared rule.
    float amountPerDelta() { return duration == 0 ? 1000 : Core::amountPerDelta(); }

    AntiTweener* SetOnFinished(FinishHandle action);
    AntiTweener* RemoveAllOnFinished();

protected:
    static void LogAddFailure(const TypeInfo& type, GameObject* go);

private:
    // What Begin restarts: the first T of group 0 (Begin adds one when there is none).
    template <class T>
    static T* Reusable(GameObject& go) {
        for (T* candidate : go.GetComponents<T>())
            if (candidate->tweenGroup == 0 && !candidate->IsDestroyPending()) return candidate;
        return nullptr;
    }
    void RunFinished() { finishEvent(); }
    void ClearListeners() { finishEvent.Clear(); }
    RoutineHandle& PendingRoutine() { return _updateRoutine; }
};

}  // namespace kesh

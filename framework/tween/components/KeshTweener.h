#pragma once
// KeshTweener: the base of every tween component. It advances a factor from 0 to 1 (or back) over
// its duration while enabled, eases it and hands the eased value to its subclass. Enabling plays,
// disabling stops; a once-style play that ends disables the component and runs its finished list.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "framework/core/app/BaseObject.h"
#include "framework/tween/components/FactorTweener.h"
#include "framework/tween/FinishedCallbackList.h"
#include "framework/tween/KeshTweenMath.h"
#include "framework/tween/KeshTweenSetting.h"

namespace kesh {

class KeshTweener : public FactorTweener<KeshTweener, BaseObject> {
    KESH_OBJECT(KeshTweener, BaseObject)
    using Core = FactorTweener<KeshTweener, BaseObject>;
    friend Core;

public:
    FinishedCallbackList onFinished;
    // Runs after every advancing update.
    Event<void()> onUpdateCallback;
    RoutineHandle _routine;
    // The transform acted on; none means the component's own.
    Ptr<Transform> target;

    Transform* Target() const;

    // Fluent setters of the callbacks.
    KeshTweener* SetOnUpdate(const TweenCallback& callback);
    KeshTweener* AddOnUpdate(const TweenCallback& callback);
    KeshTweener* RemoveOnUpdate(const TweenCallback& callback);

    // Finished callbacks.
    KeshTweener* OnComplete(const TweenCallback& callback, bool oneShot);
    KeshTweener* AddOnFinished(const TweenCallback& callback, bool oneShot);
    KeshTweener* AddOnFinished(const TweenCallback& callback);
    KeshTweener* AddOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* SetOnFinished(const TweenCallback& callback);
    KeshTweener* SetOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* RemoveOnFinished(const TweenCallback& callback);
    KeshTweener* RemoveOnFinished(const FinishedCallbackEntry& entry);
    KeshTweener* RemoveAllOnFinished();

    using Core::Replay;
    // Replays from the beginning in that direction, then places the tween at `factor` (0..1 from
    // the start of the curve) and applies it.
    void Replay(bool forward, float factor);
    void DeActive() { SetEnabled(false); }

protected:
    // The delta of one update: frame or fixed step, unscaled or scaled, through the settings.
    float CalcDeltaAndTime() const {
        bool unscaled = ignoreTimeScale;
        KeshTweenSetting::CheckIgnoreTimeScale(unscaled);
        float delta = PlainDelta(unscaled);
        KeshTweenSetting::CheckDeltaTime(delta);
        return delta;
    }

    // Logs "Unable to add <type> to <path>".
    static void LogAddFailure(const TypeInfo& type, GameObject* go);

private:
    // The first T outside every tween group (group 0); the first T at all when that one is.
    template <class T>
    static T* Reusable(GameObject& go);
    void RunFinished();
    void ClearListeners() {
        onUpdateCallback.Clear();
        onFinished.Clear();
    }
    RoutineHandle& PendingRoutine() { return _routine; }
    void AfterStep() {
        if (!onUpdateCallback.IsEmpty()) onUpdateCallback.Invoke();
    }
};

// Tweeners stopped together.
class KeshTweenGroup {
public:
    std::vector<Ptr<KeshTweener>> keshTweenerList;
    TweenCallback callback;

    // Disables every tweener of the list.
    void Stop();
    void Calculation() {}
};

template <class T>
T* KeshTweener::Reusable(GameObject& go) {
    T* tween = go.GetComponent<T>();
    if (!tween || tween->tweenGroup == 0) return tween;
    for (T* candidate : go.GetComponents<T>())
        if (candidate->tweenGroup == 0 && !candidate->IsDestroyPending()) return candidate;
    return nullptr;
}

}  // namespace kesh

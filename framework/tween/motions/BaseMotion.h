#pragma once
// BaseMotion: the component motions that screen templates carry as their show and close effects.
// A motion binds to its target once, plays its effect forwards or backwards, can be jumped to a
// factor, and reports its end through its own event and then its finished listeners (those set
// in content and those added at run time).

#include "engine/core/CallbackList.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/screens/IMotion.h"

namespace kesh {

class BaseMotion : public BaseObject, public IMotion {
    KESH_OBJECT(BaseMotion, BaseObject)
public:
    using EventHandle = Delegate<void()>;

    Event<void()> On_FinishedHandle;
    CallbackList<> onFinished;
    Ptr<GameObject> tweenTarget;
    bool _isPlaying = false;

    // Binds the target only when none is bound yet.
    void InitTarget(GameObject* target) override;
    void Play(bool forward) override;
    // Nothing unless playing; the finished listeners are not called.
    void Stop() override;
    // A factor of 1 or more finishes the motion.
    void SetFactor(float factor) override;
    void AddOnFinished(const FinishedHandle& listener) override { onFinished.AddListener(listener); }
    void RemoveOnFinished(const FinishedHandle& listener) override { onFinished.RemoveListener(listener); }
    GameObject* TweenTarget() const override { return tweenTarget.get(); }
    bool IsPlaying() const { return _isPlaying; }

    // Removes the run-time listeners; those set in content stay.
    void RemoveAllOnFinished() { onFinished.RemoveAllListeners(); }
    // Forgets the target, so that the next InitTarget binds anew.
    void ClearTweenTarget();

protected:
    virtual void OnSetFactorHandle(float factor) = 0;
    virtual void OnInitTargetHandle(GameObject* target) { (void)target; }
    virtual void OnPlayEffect(bool forward) { (void)forward; }
    virtual void OnStopEffect() {}
    virtual void ClearPlayTween() {}
    // Not playing any more; the own event runs, then the finished listeners.
    void EffectFinish();
};

}  // namespace kesh

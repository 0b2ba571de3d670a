#pragma once
// BaseTweenMotion: a component motion that builds tween components on its target, in a tween
// group of its own, and plays them through a KeshPlayTween on the motion's object. Each bound
// motion takes the next group number (101 for the first of a run), so motions sharing a target
// play only their own tweens. TweensMotion plays a group given in content instead, and
// PlayTweensMotion the tweens that content placed on the target, through the target's player.

#include "engine/core/RunState.h"
#include "framework/tween/motions/BaseMotion.h"
#include "framework/tween/components/KeshPlayTween.h"

namespace kesh {

class BaseTweenMotion : public BaseMotion {
    KESH_OBJECT(BaseTweenMotion, BaseMotion)
public:
    enum class MotionType { MoveIn = 0, MoveOut = 1 };

    // The added tweens run on unscaled time unless this is cleared.
    bool ignoreTimeScale = true;
    bool isIncludeChildren = false;
    // The last group number handed out; every engine start begins again at 100.
    static int& tweenGroup() { return Run().tweenGroup; }
    int mGroup = 0;
    Ptr<KeshPlayTween> mPlayTween;

    virtual int TweenGroup() const { return mGroup; }
    KeshPlayTween* PlayTween() const { return mPlayTween.get(); }

    // Takes `player` when the motion has none yet.
    void SetPlayTween(KeshPlayTween* player);

    void OnDestroyed() override;

protected:
    void OnSetFactorHandle(float factor) override;
    void OnInitTargetHandle(GameObject* target) override;
    void OnPlayEffect(bool forward) override;
    void OnStopEffect() override;
    void ClearPlayTween() override { mPlayTween.reset(); }
    // Where subclasses add their tweens.
    virtual void OnInitEffectHandle() {}
    virtual void OnAddEffectHandle(KeshTweener* tweener) { (void)tweener; }
    // After the finished events of a play.
    virtual void OnSetupMotion() {}

    // The player and this motion's group, once per binding.
    void Cache();
    // A new tween of type T on the target (never one already there), disabled, in this
    // motion's group, shaped by OnAddEffectHandle; the subclass sets its values.
    template <class T>
    T* AddEffect() {
        auto* tweener = static_cast<T*>(AddEffect(T::StaticType()));
        return tweener;
    }
    KeshTweener* AddEffect(const TypeInfo& type);
    void TweenEffectFinish();
    // The object the tweens go on: the target, or the motion's own object without one.
    GameObject* EffectObject() const { return tweenTarget ? tweenTarget.get() : gameObject(); }

private:
    TweenCallback FinishHook();

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        int tweenGroup = 100;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

class TweensMotion : public BaseTweenMotion {
    KESH_OBJECT(TweensMotion, BaseTweenMotion)
public:
    // Named like the counter it stands in for: the group this motion plays.
    int tweenGroup = 0;
    int TweenGroup() const override { return tweenGroup; }
};

class PlayTweensMotion : public TweensMotion {
    KESH_OBJECT(PlayTweensMotion, TweensMotion)
public:
    // The direction of every play, whatever the screen asks for.
    bool isForward = true;

protected:
    void OnInitTargetHandle(GameObject* target) override;
    void OnPlayEffect(bool forward) override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::BaseTweenMotion::MotionType, "MoveIn", "MoveOut")

#pragma once
// BaseUIMotion: the plain motions made in code for one show or close (GUIControl::OpenWindow and
// CloseWindow take them per call). Each is built with its direction and duration, which Play
// keeps to whatever it is asked; it starts shortcut tweens on the target, chains them in a
// TweenSequence and calls its listeners when they have all finished. Stopping stops the typed
// tweens of the target; SetFactor jumps them. NoneMotion completes at once.

#include <memory>

#include "framework/core/screens/IMotion.h"
#include "framework/core/util/KeshTool.h"
#include "framework/tween/components/TweenSequence.h"

namespace kesh {

class BaseUIMotion : public IMotion {
public:
    BaseUIMotion() = default;
    BaseUIMotion(const BaseUIMotion&) = delete;
    BaseUIMotion& operator=(const BaseUIMotion&) = delete;

    // Binds a new target every time.
    void InitTarget(GameObject* target) override { _tweenTarget = Ptr<GameObject>(target); }
    // The direction is the one given at construction.
    void Play(bool forward) override;
    void Stop() override;
    void SetFactor(float factor) override;
    void AddOnFinished(const FinishedHandle& listener) override { _completeAction.Add(listener); }
    void RemoveOnFinished(const FinishedHandle& listener) override { _completeAction.Remove(listener); }
    GameObject* TweenTarget() const override { return _tweenTarget.get(); }

    Transform* transform() const { return _tweenTarget ? _tweenTarget->transform() : nullptr; }
    bool IsPlaying() const { return _isPlaying; }

protected:
    virtual void OnPlayHandle() = 0;
    virtual void OnStopHandle() = 0;
    // Jumps the typed tweens of the target to the factor.
    void OnSetFactorHandle(float factor);
    // Not playing any more; the listeners run.
    void PlayComplete();
    // A callback for tweens and sequences, which may outlive the motion. With a sequence, its
    // tweeners may be taken over by later starts once it has finished.
    TweenCallback Completion(const char* key, TweenSequence* sequence = nullptr);
    // Clears the sequence and lets its tweeners be taken over by later starts again.
    static void Release(TweenSequence& sequence);
    static void ReleaseTweeners(const TweenSequence& sequence);

    Ptr<GameObject> _tweenTarget;
    Event<void()> _completeAction;
    bool _isPlaying = false;

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>();
};

// Fades the target's canvas group wrapper, else the first canvas group in the target or below it.
class FadeUIMotion : public BaseUIMotion {
public:
    FadeUIMotion(bool isForward, float duration) : isForward(isForward), duration(duration) {}

    bool isForward;
    float duration;  // seconds

protected:
    void OnPlayHandle() override;
    void OnStopHandle() override;

private:
    std::unique_ptr<TweenSequence> sequence;
};

// Falls from a screen height above into place (or back up), fading its canvas group alongside.
class FallUIMotion : public BaseUIMotion {
public:
    FallUIMotion(bool isForward, float duration) : isForward(isForward), duration(duration) {}
    ~FallUIMotion() override { Release(_tweenSequence); }

    bool isForward;
    float duration;  // seconds

protected:
    void OnPlayHandle() override;
    void OnStopHandle() override;

private:
    TweenSequence _tweenSequence;
};

// Scales up from nothing (or down to nothing).
class PopUpUIMotion : public BaseUIMotion {
public:
    PopUpUIMotion(bool isForward, float duration) : isForward(isForward), duration(duration) {}

    bool isForward;
    float duration;  // seconds

protected:
    void OnPlayHandle() override;
    void OnStopHandle() override;
};

// Slides in from a side of the screen (or out to it).
class PullUIMotion : public BaseUIMotion {
public:
    PullUIMotion(bool isForward, float duration, KeshDirection fromDirection)
        : isForward(isForward), duration(duration), fromDirection(fromDirection) {}
    ~PullUIMotion() override { Release(_tweenSequence); }

    bool isForward;
    float duration;  // seconds
    KeshDirection fromDirection;

protected:
    void OnPlayHandle() override;
    void OnStopHandle() override;

private:
    TweenSequence _tweenSequence;
};

// Completes at once; Default is the shared one.
class NoneMotion : public BaseUIMotion {
public:
    static const std::shared_ptr<NoneMotion>& Default();

protected:
    void OnPlayHandle() override { PlayComplete(); }
    void OnStopHandle() override {}
};

}  // namespace kesh

#pragma once
// TweenSequence: chains tweeners in time by adding offsets to their delays, holds them paused
// until played, and reports once when all of them have finished.

#include <memory>
#include <vector>

#include "framework/tween/components/KeshTweener.h"

namespace kesh {

class TweenSequence {
public:
    TweenSequence() = default;
    TweenSequence(const TweenSequence&) = delete;
    TweenSequence& operator=(const TweenSequence&) = delete;
    ~TweenSequence() { Clear(); }

    std::vector<Ptr<KeshTweener>> mTweens;
    int mActive = 0;
    // Seconds: where Append puts the next tweener.
    float lastPosition = 0;
    FinishedCallbackList onFinished;

    // Nothing when the tweener is listed already.
    void Insert(float atPosition, KeshTweener* tweener);
    void Insert(KeshTweener* tweener) { Insert(0, tweener); }
    // Inserts at lastPosition, which then moves to the tweener's end.
    void Append(KeshTweener* tweener);

    void Play() { Play(true); }
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Stop() { Stop(false); }
    void Stop(bool resetToBegining);
    void Toggle();
    void SetupToBeginning();
    void SetupToEnd();
    // Destroys every tweener, then Clean.
    void Kill();
    // Takes the sequence's hook off every tweener, then Clean.
    void Clear();
    // Empties the list and the finished list; the tweeners keep their hooks.
    void Clean();

    void OnComplete(const TweenCallback& callback) { SetOnFinished(callback); }
    void SetOnFinished(const TweenCallback& callback) { onFinished.Set(callback); }
    void AddOnFinished(const TweenCallback& callback) { onFinished.Add(callback, false); }
    void RemoveOnFinished(const TweenCallback& callback) { onFinished.Remove(callback); }
    void RemoveAllOnFinished() { onFinished.Clear(); }

    const std::vector<Ptr<KeshTweener>>& GetTweeners() const { return mTweens; }

private:
    void OnOnceFinished();
    // Tweeners keep the hook after Clean, so it checks that the sequence still lives.
    TweenCallback Hook() {
        return TweenCallback(this, "TweenSequence.OnOnceFinished", [this, alive = std::weak_ptr<int>(lifetime)] {
            if (!alive.expired()) OnOnceFinished();
        });
    }
    std::shared_ptr<int> lifetime = std::make_shared<int>();
    bool Contains(const KeshTweener* tweener) const;
};

}  // namespace kesh

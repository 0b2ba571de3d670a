/*
 * Plays a group of tweeners as one timeline. Insert shifts a tweener's delay, hooks its finish and
 * pauses it; Play unpauses and starts them all, leaving the delays to space them out. Each finish
 * comes back through the hook to OnOnceFinished, which counts mActive down.
 */
#include "framework/tween/components/TweenSequence.h"

#include <algorithm>

namespace kesh {

bool TweenSequence::Contains(const KeshTweener* tweener) const {
    return std::any_of(mTweens.begin(), mTweens.end(), [tweener](const Ptr<KeshTweener>& t) { return t.get() == tweener; });
}

void TweenSequence::Insert(float atPosition, KeshTweener* tweener) {
    // A second insert would add the offset to the delay twice.
    if (!tweener || Contains(tweener)) return;
    tweener->isSequenced = true;
    tweener->delay += atPosition;
    tweener->AddOnFinished(Hook(), true);
    tweener->Pause();
    mTweens.emplace_back(tweener);
}

void TweenSequence::Append(KeshTweener* tweener) {
    if (!tweener || Contains(tweener)) return;
    Insert(lastPosition, tweener);
    // Read after Insert, when the delay already holds the offset: at position 1, a tweener with
    // delay 0.5 and duration 2 gets delay 1.5 and moves lastPosition to 3.5.
    lastPosition = tweener->duration + tweener->delay;
}

void TweenSequence::Play(bool forward) {
    mActive = 0;
    if (mTweens.empty()) {
        // With nothing to wait for, the sequence reports at once.
        onFinished.Run();
        return;
    }
    // A finished callback may change the list while the tweeners start.
    for (const Ptr<KeshTweener>& tweener : std::vector<Ptr<KeshTweener>>(mTweens)) {
        if (!tweener) continue;
        ++mActive;
        if (tweener->IsPause()) tweener->UnPause();
        if (tweener) tweener->Play(forward);
    }
}

void TweenSequence::OnOnceFinished() {
    // The test uses the count before the decrement, so only the step from 1 to 0 reports; a finish
    // arriving at 0 or below runs nothing.
    if (mActive-- == 1) onFinished.Run();
}

void TweenSequence::Stop(bool resetToBegining) {
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->Stop(resetToBegining);
}

void TweenSequence::Toggle() {
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->Toggle();
}

void TweenSequence::SetupToBeginning() {
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->SetupToBeginning();
}

void TweenSequence::SetupToEnd() {
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->SetupToEnd();
}

void TweenSequence::Kill() {
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->Kill();
    Clean();
}

void TweenSequence::Clear() {
    // The hooks must come off before Clean, which drops the pointers needed to reach the tweeners.
    for (const Ptr<KeshTweener>& tweener : mTweens)
        if (tweener) tweener->RemoveOnFinished(Hook());
    Clean();
}

void TweenSequence::Clean() {
    mTweens.clear();
    lastPosition = 0;
    // Finished callbacks go too, so a sequence that is filled again needs them added again.
    onFinished.Clear();
}

}  // namespace kesh

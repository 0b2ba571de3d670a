/*
 * Plays the tweeners of one group on a target object and reports when the last has ended. Play
 * collects them into mTweens, leaves a one-shot Hook on each it starts and counts them in mActive;
 * each Hook call lowers that count, and reaching zero runs onFinished. Update separately watches
 * mTweens until the group is idle, then may switch the target off. The remaining group methods act
 * on freshly fetched tweeners, not on mTweens.
 */
#include "framework/tween/components/KeshPlayTween.h"

#include "framework/core/util/KeshTool.h"

namespace kesh {

void KeshPlayTween::OnStart() {
    BaseObject::OnStart();
    if (!tweenTarget) tweenTarget = Ptr<GameObject>(gameObject());
}

std::vector<KeshTweener*> KeshPlayTween::GetTweeners() const {
    GameObject* target = TweenTarget();
    if (!target) return {};
    return includeChildren ? target->GetComponentsInChildren<KeshTweener>(false) : target->GetComponents<KeshTweener>();
}

std::vector<KeshTweener*> KeshPlayTween::GetGroupTweeners() const {
    std::vector<KeshTweener*> group;
    for (KeshTweener* tweener : GetTweeners())
        if (tweener->tweenGroup == tweenGroup) group.push_back(tweener);
    return group;
}

void KeshPlayTween::Play(bool forward) {
    mActive = 0;
    GameObject* target = TweenTarget();
    if (!target) return;
    // With DoNothing an inactive target ends the play here, before mTweens is replaced.
    if (!KeshTool::IsActive(target)) {
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        KeshTool::SetActive(target, true);
    }
    std::vector<KeshTweener*> found = GetTweeners();
    // Holds tweeners of every group; the loop below and Update each filter by tweenGroup. An
    // engaged optional is what tells Update that a check is due.
    mTweens.emplace();
    for (KeshTweener* tweener : found) mTweens->emplace_back(tweener);
    if (found.empty()) {
        if (disableWhenFinished != DisableCondition::DoNotDisable) KeshTool::SetActive(target, false);
        return;
    }
    bool activated = false;
    Ptr<GameObject> targetHandle(target);
    // Loops over a copy because a callback may call Play again, which replaces mTweens.
    for (const Ptr<KeshTweener>& tweener : std::vector<Ptr<KeshTweener>>(*mTweens)) {
        // A finished callback of an earlier tweener may have destroyed this one or the target.
        if (!tweener || !targetHandle || tweener->tweenGroup != tweenGroup) continue;
        if (!activated && !KeshTool::IsActive(target)) KeshTool::SetActive(target, true);
        activated = true;
        // Counted before it starts: a tweener finishing inside the call would otherwise take the
        // count from 0 to -1, and OnFinished would not see zero.
        ++mActive;
        // Toggling ignores both `forward` and onActivation.
        if (playDirection == KeshTweener::Direction::Toggle) {
            tweener->AddOnFinished(Hook(), true);
            tweener->Toggle();
            continue;
        }
        // Reverse flips the request, so PlayForward on such a player passes false to the tweener.
        bool direction = playDirection == KeshTweener::Direction::Reverse ? !forward : forward;
        // RestartIfNotPlaying restarts only a disabled tweener, since being enabled means it is
        // playing.
        bool restart =
            onActivation == ResetOnPlay::RestartTween || (onActivation == ResetOnPlay::RestartIfNotPlaying && !tweener->enabled());
        if (restart) tweener->Replay(direction);
        if (!tweener) continue;
        tweener->AddOnFinished(Hook(), true);
        tweener->Play(direction);
    }
}

// With three tweeners the count goes 2, 1, 0 and the third call runs the list. current() is shared
// by all players, so while one runs its list, another that reaches zero returns without running
// its own.
void KeshPlayTween::OnFinished() {
    if (--mActive != 0 || current()) return;
    current() = Ptr<KeshPlayTween>(this);
    onFinished.Run();
    current() = Ptr<KeshPlayTween>();
}

void KeshPlayTween::Update() {
    if (disableWhenFinished == DisableCondition::DoNotDisable || !mTweens) return;
    bool allInDirection = true;
    for (const Ptr<KeshTweener>& tweener : *mTweens) {
        if (!tweener || tweener->tweenGroup != tweenGroup) continue;
        // One running tweener postpones the whole check; mTweens is kept for a later update.
        if (tweener->enabled()) return;
        // Compared by number, so DisableAfterForward (1) and DisableAfterReverse (-1) depend on
        // the values of the tweener's direction enum.
        if (static_cast<int>(tweener->direction()) != static_cast<int>(disableWhenFinished)) allInDirection = false;
    }
    if (allInDirection) KeshTool::SetActive(TweenTarget(), false);
    // Dropped whatever the outcome, so each play is checked once.
    mTweens.reset();
}

void KeshPlayTween::Stop(bool resetToBegining) {
    for (KeshTweener* tweener : GetGroupTweeners()) {
        tweener->SetEnabled(false);
        if (resetToBegining) tweener->ResetToBeginning();
    }
}

// Unlike Play, adds no Hook and leaves mActive alone.
void KeshPlayTween::Toggle() {
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->Toggle();
}

void KeshPlayTween::SetUpFactor(float factor) {
    // Clamped to 0..1, so 1.5 is applied as 1.
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->SetUpFactor(Mathf::Clamp01(factor));
}

void KeshPlayTween::SetupToBeginning() {
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->SetupToBeginning();
}

void KeshPlayTween::SetupToEnd() {
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->SetupToEnd();
}

void KeshPlayTween::SetTweenDelay(float delay) {
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->delay = delay;
}

// Accumulates: a delay of 0.5 becomes 1 after two calls with 0.25.
void KeshPlayTween::AddTweenDelay(float delay) {
    for (KeshTweener* tweener : GetGroupTweeners()) tweener->delay += delay;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshPlayTween) {
    KESH_FIELDS(kesh::KeshPlayTween, tweenTarget, tweenGroup, playDirection, onActivation, ifDisabledOnPlay, disableWhenFinished,
                includeChildren, onFinished);
    // The cast picks one overload, as the bare name would be ambiguous.
    t.Method("Play", static_cast<void (kesh::KeshPlayTween::*)(bool)>(&kesh::KeshPlayTween::Play));
    t.Method("PlayForward", &kesh::KeshPlayTween::PlayForward);
    t.Method("PlayReverse", &kesh::KeshPlayTween::PlayReverse);
    t.Method("Stop", static_cast<void (kesh::KeshPlayTween::*)()>(&kesh::KeshPlayTween::Stop));
    t.Method("Toggle", &kesh::KeshPlayTween::Toggle);
    t.Method("SetUpFactor", &kesh::KeshPlayTween::SetUpFactor);
    t.Method("SetupToBeginning", &kesh::KeshPlayTween::SetupToBeginning);
    t.Method("SetupToEnd", &kesh::KeshPlayTween::SetupToEnd);
}

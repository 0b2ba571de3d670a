/*
 * Implements the parts of the tween base that do not depend on the animated value: resolving the
 * target, editing the update and finished callbacks, replaying from a given factor and running the
 * finished list. The callback setters return the tweener, so calls can be chained. Stepping the
 * factor is left to the FactorTweener base, which this class befriends so that it can reach
 * private members such as RunFinished.
 */
#include "framework/tween/components/KeshTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kesh {

// Falls back to the component's own transform on each call, without storing it in `target`.
Transform* KeshTweener::Target() const { return target ? target.get() : transform(); }

// Replaces all update callbacks; an empty callback therefore just clears them.
KeshTweener* KeshTweener::SetOnUpdate(const TweenCallback& callback) {
    onUpdateCallback.Clear();
    if (callback) onUpdateCallback.Add(callback);
    return this;
}
KeshTweener* KeshTweener::AddOnUpdate(const TweenCallback& callback) {
    if (callback) onUpdateCallback.Add(callback);
    return this;
}
KeshTweener* KeshTweener::RemoveOnUpdate(const TweenCallback& callback) {
    onUpdateCallback.Remove(callback);
    return this;
}

KeshTweener* KeshTweener::OnComplete(const TweenCallback& callback, bool oneShot) { return AddOnFinished(callback, oneShot); }
// OnComplete and the overload without a flag end up here; the latter passes false, so its callback
// stays for later plays.
KeshTweener* KeshTweener::AddOnFinished(const TweenCallback& callback, bool oneShot) {
    onFinished.Add(callback, oneShot);
    return this;
}
KeshTweener* KeshTweener::AddOnFinished(const TweenCallback& callback) { return AddOnFinished(callback, false); }
KeshTweener* KeshTweener::AddOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Add(entry);
    return this;
}
KeshTweener* KeshTweener::SetOnFinished(const TweenCallback& callback) {
    onFinished.Set(callback);
    return this;
}
KeshTweener* KeshTweener::SetOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Set(entry);
    return this;
}
KeshTweener* KeshTweener::RemoveOnFinished(const TweenCallback& callback) {
    onFinished.Remove(callback);
    return this;
}
KeshTweener* KeshTweener::RemoveOnFinished(const FinishedCallbackEntry& entry) {
    onFinished.Remove(entry);
    return this;
}
KeshTweener* KeshTweener::RemoveAllOnFinished() {
    onFinished.Clear();
    return this;
}

// The order matters: the play restarts the tween from its beginning, so a factor set before it
// would be lost.
void KeshTweener::Replay(bool forward, float factor) {
    Internal_Play(forward, true);
    SetUpFactor(factor);
}

void KeshTweener::RunFinished() {
    // One-shot entries leave only the copy, so they fire again on later plays.
    FinishedCallbackList finished = onFinished;
    // Running the copy also means that callbacks which add or remove finished entries change
    // onFinished, not the list being run.
    finished.Run();
}

// Walks from the object up to its root, putting each parent in front: "Icon", then "Panel\Icon",
// then "Root\Panel\Icon". A null object gives an empty path. The type name is cut after its last
// dot; without a dot, rfind gives npos, npos + 1 wraps to 0 and the whole name is kept.
void KeshTweener::LogAddFailure(const TypeInfo& type, GameObject* go) {
    std::string path;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "\\" + path;
    // The bare type name, without its namespace.
    std::string typeName = type.name.substr(type.name.rfind('.') + 1);
    Debug::LogError("Unable to add " + typeName + " to " + path);
}

// Skips handles whose tweener is gone. The list is kept and `callback` is not run.
void KeshTweenGroup::Stop() {
    for (const Ptr<KeshTweener>& tweener : keshTweenerList)
        if (tweener) tweener->SetEnabled(false);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshTweener) {
    KESH_FIELDS(kesh::KeshTweener, easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration, tweenGroup,
                onFinished, target);
    t.Method("Play", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Play));
    t.Method("PlayForward", &kesh::KeshTweener::PlayForward);
    t.Method("PlayReverse", &kesh::KeshTweener::PlayReverse);
    // The cast selects the overload without arguments; the one taking a direction and factor is
    // not registered here.
    t.Method("Replay", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Replay));
    t.Method("Toggle", &kesh::KeshTweener::Toggle);
    t.Method("TogglePlay", &kesh::KeshTweener::TogglePlay);
    t.Method("Stop", static_cast<void (kesh::KeshTweener::*)()>(&kesh::KeshTweener::Stop));
    t.Method("ResetToBeginning", &kesh::KeshTweener::ResetToBeginning);
    t.Method("Pause", &kesh::KeshTweener::Pause);
    t.Method("UnPause", &kesh::KeshTweener::UnPause);
    t.Method("Kill", &kesh::KeshTweener::Kill);
}

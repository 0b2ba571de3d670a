/*
 * Manages the finish listeners of a tween and exposes its settings and playback controls by name.
 * The listener methods return the tween itself, so calls can be chained.
 */
#include "kits/antiaddiction/AntiTweener.h"

#include "engine/core/Debug.h"

namespace kesh {

AntiTweener* AntiTweener::SetOnFinished(FinishHandle action) {
    // Listeners accumulate, so a second call does not replace the first; an empty delegate is
    // skipped.
    if (action) finishEvent.Add(std::move(action));
    return this;
}
AntiTweener* AntiTweener::RemoveAllOnFinished() {
    finishEvent.Clear();
    return this;
}

// Without a dot rfind returns npos, and adding 1 wraps to 0, so the whole name is logged.
void AntiTweener::LogAddFailure(const TypeInfo& type, GameObject*) {
    // The bare type name, without its namespace.
    Debug::LogError("Unable to add " + type.name.substr(type.name.rfind('.') + 1));
}

}  // namespace kesh

KESH_TYPE(kesh::AntiTweener) {
    KESH_FIELDS(kesh::AntiTweener, easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration, tweenGroup);
    t.Method("PlayForward", &kesh::AntiTweener::PlayForward);
    t.Method("PlayReverse", &kesh::AntiTweener::PlayReverse);
    t.Method("Toggle", &kesh::AntiTweener::Toggle);
    t.Method("TogglePlay", &kesh::AntiTweener::TogglePlay);
    t.Method("ResetToBeginning", &kesh::AntiTweener::ResetToBeginning);
    t.Method("Pause", &kesh::AntiTweener::Pause);
    t.Method("UnPause", &kesh::AntiTweener::UnPause);
    t.Method("Kill", &kesh::AntiTweener::Kill);
}

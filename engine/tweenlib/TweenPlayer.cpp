/*
 * Turns a motion authored in content into a live tween on the object's own transform. Play ends
 * the former tween, lets Make pick the shortcut that suits kind, puts ease, delay, loops and id on
 * the result and keeps it in handle, through which Kill and IsPlaying later reach it.
 */
#include "engine/tweenlib/TweenPlayer.h"

#include "engine/core/Debug.h"

KESH_TYPE_NAMED(kesh::tweenlib::TweenPlayer, "TweenPlayer") {
    using P = kesh::tweenlib::TweenPlayer;
    KESH_FIELDS(P, kind, endValue, duration, delay, ease, loops, loopType, relative, playOnStart, id);
    t.Method("Play", &P::Play);
    t.Method("Kill", &P::Kill);
}

namespace kesh::tweenlib {

void TweenPlayer::Start() {
    if (playOnStart) Play();
}

Tween* TweenPlayer::Make() {
    Transform* t = transform();
    switch (kind) {
    case Kind::LocalMove: return DOLocalMove(t, endValue, duration);
    case Kind::Move: return DOMove(t, endValue, duration);
    case Kind::LocalRotate: return DOLocalRotate(t, endValue, duration);
    case Kind::Scale: return DOScale(t, endValue, duration);
    case Kind::PunchPosition: return DOPunchPosition(t, endValue, duration);
    case Kind::PunchScale: return DOPunchScale(t, endValue, duration);
    case Kind::ShakePosition: return DOShakePosition(t, duration, endValue);
    case Kind::AnchorPos:
        if (auto* rt = dynamic_cast<RectTransform*>(t)) return DOAnchorPos(rt, Vector2(endValue), duration);
        Debug::LogWarning("TweenPlayer: AnchorPos needs a RectTransform", this);
        return nullptr;
    }
    return nullptr;
}

void TweenPlayer::Play() {
    // Leaves handle empty, so when Make gives nullptr IsPlaying reports false rather than the old
    // tween's state.
    Kill();
    Tween* tween = Make();
    if (!tween) return;
    // Punch and shake take endValue as a strength, not a target, so the authored ease and relative
    // are not applied to them.
    bool shaped = kind == Kind::PunchPosition || kind == Kind::PunchScale || kind == Kind::ShakePosition;
    if (!shaped) tween->SetEase(ease);
    tween->SetDelay(delay)->SetLoops(loops, loopType)->SetRelative(relative && !shaped);
    if (!id.empty()) tween->SetId(id);
    handle = tween;
}

void TweenPlayer::Kill() {
    if (Tween* t = handle.get()) t->Kill();
    handle = {};
}

bool TweenPlayer::IsPlaying() const {
    Tween* t = handle.get();
    return t && t->IsPlaying();
}

}  // namespace kesh::tweenlib

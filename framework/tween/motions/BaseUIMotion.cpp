/*
 * Starts motions made in code on a target and reports when they end. Play goes to OnPlayHandle,
 * where the tweening motions start shortcut tweens; their completion callback runs PlayComplete,
 * which clears the playing flag and invokes the listeners. Tweeners may outlast the motion, so the
 * callbacks check a lifetime token, and tweeners held by a sequence have to be released before a
 * later start can reuse them. InitTarget comes before Play, since the target supplies the
 * transform and the canvas group.
 */
#include "framework/tween/motions/BaseUIMotion.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;
using KeshGame::Tween::ShortcutExtensions;

namespace {

// The framework's canvas group wrapper on the object itself.
IAlphaGroup* CanvasGroupWrapperOf(GameObject* go) {
    // The cast finds the interface on whatever component class carries it; the kind check then
    // passes over other alpha groups.
    for (const auto& component : go->Components())
        if (auto* group = dynamic_cast<IAlphaGroup*>(component.get()))
            if (group->AlphaGroupKind() == IAlphaGroup::Kind::CanvasGroupWrapper) return group;
    return nullptr;
}

// The canvas group fade of a motion: the wrapper, else the plain group (on the object, or with
// `below` also under it); none without either.
KeshTweener* FadeCanvasGroup(GameObject* go, bool below, float duration, float from, float to) {
    if (IAlphaGroup* wrapper = CanvasGroupWrapperOf(go)) return ShortcutExtensions::TweenFade(wrapper, duration, from, to);
    CanvasGroup* group = below ? go->GetComponentInChildren<CanvasGroup>(true) : go->GetComponent<CanvasGroup>();
    return group ? KeshTweenModuleUI::TweenFade(group, duration, from, to) : nullptr;
}

// The motion's own ease is for showing; a close uses easeOutSine instead.
EaseMethod MotionEase(bool forward, EaseMethod forwardEase) { return forward ? forwardEase : EaseMethod::easeOutSine; }

}  // namespace

void BaseUIMotion::Play(bool) {
    // Set before OnPlayHandle, which may complete at once as NoneMotion does. Set afterwards, the
    // flag would stay true on a finished motion.
    _isPlaying = true;
    OnPlayHandle();
}

void BaseUIMotion::Stop() {
    if (!_isPlaying) return;
    _isPlaying = false;
    if (_tweenTarget) OnStopHandle();
}

void BaseUIMotion::SetFactor(float factor) {
    OnSetFactorHandle(factor);
    // A factor of 0.5 stops here, with the tweens moved but the motion not ended.
    if (factor < 1) return;
    _isPlaying = false;
    _completeAction.Invoke();
}

void BaseUIMotion::OnSetFactorHandle(float factor) {
    if (Transform* t = transform()) ShortcutExtensions::TweenGoto(t, factor);
}

void BaseUIMotion::PlayComplete() {
    _isPlaying = false;
    _completeAction.Invoke();
}

TweenCallback BaseUIMotion::Completion(const char* key, TweenSequence* sequence) {
    // The callback holds a plain `this`, so it tests the weak token first; the token expires when
    // the motion's `lifetime` member is destroyed.
    return TweenCallback(this, key, [this, sequence, alive = std::weak_ptr<int>(lifetime)] {
        if (alive.expired()) return;
        // Else every later motion on the target would add tweeners beside these.
        if (sequence) ReleaseTweeners(*sequence);
        PlayComplete();
    });
}

void BaseUIMotion::ReleaseTweeners(const TweenSequence& sequence) {
    for (const Ptr<KeshTweener>& tweener : sequence.GetTweeners())
        if (tweener) tweener->isSequenced = false;
}

void BaseUIMotion::Release(TweenSequence& sequence) {
    // Comes before Clear, because the tweeners are reached through the sequence.
    ReleaseTweeners(sequence);
    sequence.Clear();
}

void FadeUIMotion::OnPlayHandle() {
    // A replay before completion would otherwise leave the old tweeners marked as sequenced, and
    // the new fade would be added beside them.
    if (sequence) Release(*sequence);
    sequence = std::make_unique<TweenSequence>();
    if (_tweenTarget) {
        // The end value is 1 - from, so showing runs from 0 to 1 and closing from 1 to 0.
        float from = isForward ? 0.f : 1.f;
        sequence->Insert(0, FadeCanvasGroup(_tweenTarget.get(), true, duration, from, 1 - from));
    }
    sequence->OnComplete(Completion("FadeUIMotion.TweenComplete", sequence.get()));
    sequence->Play();
}

void FadeUIMotion::OnStopHandle() { ShortcutExtensions::TweenStop(transform()); }

void FallUIMotion::OnPlayHandle() {
    Release(_tweenSequence);
    Transform* t = transform();
    if (t) {
        float height = static_cast<float>(Screen::height());
        // On a screen 1080 high, showing moves from (0, 1080, 0) to (0, 0, 0) and closing goes
        // back. The place is the local origin, not the target's position before the play.
        Vector3 above(0, height, 0), place(0, 0, 0);
        EaseMethod ease = MotionEase(isForward, EaseMethod::easeOutElastic);
        KeshTweener* move = ShortcutExtensions::TweenLocalMove(t, duration, isForward ? above : place, isForward ? place : above, false);
        if (move) _tweenSequence.Insert(0, move->SetEasyType(ease));
        float from = isForward ? 0.f : 1.f;
        // Inserted at 0 like the move, so that both run together. Only the target itself is
        // searched for a canvas group; without one it falls unfaded.
        if (KeshTweener* fade = FadeCanvasGroup(t->gameObject(), false, duration, from, 1 - from))
            _tweenSequence.Insert(0, fade->SetEasyType(ease));
    }
    _tweenSequence.OnComplete(Completion("FallUIMotion.TweenComplete", &_tweenSequence));
    _tweenSequence.Play();
}

void FallUIMotion::OnStopHandle() { ShortcutExtensions::TweenStop(transform()); }

void PopUpUIMotion::OnPlayHandle() {
    Transform* t = transform();
    KeshTweener* scale = t ? ShortcutExtensions::TweenScale(t, duration, isForward ? 0.f : 1.f, isForward ? 1.f : 0.f) : nullptr;
    if (!scale) {
        // No tween means no callback to report the end, so the motion completes here.
        PlayComplete();
        return;
    }
    scale->SetEasyType(MotionEase(isForward, EaseMethod::easeOutElastic));
    // A single tween needs no sequence, so the callback sits on the tweener and has nothing to
    // release.
    scale->SetOnFinished(Completion("PopUpUIMotion.TweenComplete"));
}

void PopUpUIMotion::OnStopHandle() { ShortcutExtensions::TweenStop(transform()); }

void PullUIMotion::OnPlayHandle() {
    Release(_tweenSequence);
    if (Transform* t = transform()) {
        Vector3 p = t->localPosition();
        float sw = static_cast<float>(Screen::width());
        float sh = static_cast<float>(Screen::height());
        Vector3 side(p.x, p.y, 0), place(p.x, p.y, 0);
        // The axis of travel ends at 0 and the other keeps its value: with the target at (30, 40)
        // and a screen 1920 wide, left runs from (-1920, 40) to (0, 40). With none, both ends are
        // equal in x and y, so the tween passes its duration without a slide.
        switch (fromDirection) {
            case KeshDirection::left:
                side = {-sw, p.y, 0}, place = {0, p.y, 0};
                break;
            case KeshDirection::right:
                side = {sw, p.y, 0}, place = {0, p.y, 0};
                break;
            case KeshDirection::up:
                side = {p.x, sh, 0}, place = {p.x, 0, 0};
                break;
            case KeshDirection::down:
                side = {p.x, -sh, 0}, place = {p.x, 0, 0};
                break;
            case KeshDirection::none:
                break;
        }
        KeshTweener* move = ShortcutExtensions::TweenLocalMove(t, duration, isForward ? side : place, isForward ? place : side, false);
        if (move) _tweenSequence.Insert(0, move->SetEasyType(MotionEase(isForward, EaseMethod::easeOutBack)));
    }
    _tweenSequence.OnComplete(Completion("PullUIMotion.TweenComplete", &_tweenSequence));
    _tweenSequence.Play();
}

void PullUIMotion::OnStopHandle() { ShortcutExtensions::TweenStop(transform()); }

const std::shared_ptr<NoneMotion>& NoneMotion::Default() {
    // Built on first use and shared by its callers, along with its target and listeners. A
    // listener added here stays for later plays until it is removed.
    static const std::shared_ptr<NoneMotion> instance = std::make_shared<NoneMotion>();
    return instance;
}

}  // namespace kesh

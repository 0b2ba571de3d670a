/*
 * Pulses an object's scale for a limited time after each enable.
 */
#include "game/screens/behaviours/UIAutoShakeOnActive.h"

#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"

namespace kesh {

void UIAutoShakeOnActive::OnEnable() {
    transform()->SetLocalScale({1, 1, 1});
    if (auto* tween = tweenlib::DOScale(transform(), v, duration)) {
        tween->SetEase(tweenlib::Ease::OutQuad);
        // The loop count of -1 repeats without end, so SetOrigin has to stop the tween.
        tween->SetLoops(-1, tweenlib::LoopType::Yoyo);
    }
    Invoke("SetOrigin", time);
}

void UIAutoShakeOnActive::SetOrigin() {
    // The tween goes first; otherwise it would overwrite the reset scale.
    tweenlib::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
}

}  // namespace kesh

KESH_TYPE(kesh::UIAutoShakeOnActive) {
    using T = kesh::UIAutoShakeOnActive;
    KESH_FIELDS(T, v, duration, time);
    t.Method("SetOrigin", &T::SetOrigin);
}

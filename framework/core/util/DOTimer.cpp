// DOTimer: a tween of a private counter whose completion is the timer's end.

#include "framework/core/util/DOTimer.h"

#include <memory>

#include "engine/tweenlib/Tween.h"

namespace kesh {

void DOTimer::Timer(float duration, std::function<void()> onComplete) { Timer(duration, nullptr, std::move(onComplete)); }

void DOTimer::Timer(float duration, const Object* owner, std::function<void()> onComplete) {
    auto counter = std::make_shared<float>(0.f);
    tweenlib::Tween* tween =
        tweenlib::Tweens::To<float>([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.f, duration);
    if (owner) tween->SetTarget(owner);
    tween->OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace kesh

// DOTimer: a tween of a private counter whose completion is the timer's end.

#include "framework/core/util/DOTimer.h"

#include <memory>

#include "engine/tweenlib/Tween.h"

namespace kesh {

void DOTimer::Timer(float duration, std::function<void()> onComplete) {
    auto counter = std::make_shared<float>(0.f);
    tweenlib::Tweens::To<float>([counter] { return *counter; }, [counter](float v) { *counter = v; }, 1.f, duration)
        ->OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

}  // namespace kesh

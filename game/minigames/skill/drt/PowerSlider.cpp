/*
 * Moves the bar's value up and down at a steady rate while playing and turns fractions of the
 * range into heights. The handle is placed on every Update, so it also shows the held value while
 * paused.
 */
#include "game/minigames/skill/drt/PowerSlider.h"

#include <cmath>

#include "engine/time/Time.h"

namespace kesh::drt {

float PowerSlider::HeightAt(float fraction) const {
    if (!upPos || !downPos) return 0;
    return downPos->anchoredPosition.y + (upPos->anchoredPosition.y - downPos->anchoredPosition.y) * fraction;
}

void PowerSlider::ShowCorrect(float p) {
    if (!correctPower) return;
    correctPower->anchoredPosition.y = HeightAt(p);
    correctPower->gameObject()->SetActive(true);
}

void PowerSlider::HideCorrect() {
    if (correctPower) correctPower->gameObject()->SetActive(false);
}

void PowerSlider::Update() {
    if (playing_ && duration > 0) {
        // With a duration of 1, phase 1.9 plus 0.3 wraps to 0.2 and gives value 20; phase 1.25 is
        // on the way down and gives 75.
        phase_ = std::fmod(phase_ + Time::deltaTime() / duration, 2.f);
        value_ = 100.f * (phase_ <= 1.f ? phase_ : 2.f - phase_);
    }
    if (handle) handle->anchoredPosition.y = HeightAt(value_ / 100.f);
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::PowerSlider) { KESH_FIELDS(kesh::drt::PowerSlider, handle, correctPower, upPos, downPos, duration); }

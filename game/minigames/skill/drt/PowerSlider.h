#pragma once
// PowerSlider: the power bar. Its value swings from 0 to 100 and back, `duration` seconds each
// way, while it plays; the handle shows it between the bar's bottom (`downPos`) and top (`upPos`).
// The right-power marker shows at a fraction of the same range.

#include "framework/core/app/BaseObject.h"

namespace kesh::drt {

class PowerSlider : public BaseObject {
    KESH_OBJECT(PowerSlider, BaseObject)
public:
    Ptr<RectTransform> handle;
    Ptr<RectTransform> correctPower;
    Ptr<RectTransform> upPos;
    Ptr<RectTransform> downPos;
    float duration = 1;

    float Value() const { return value_; }
    // 0 to 2: the way up, then down.
    float Phase() const { return phase_; }
    bool Playing() const { return playing_; }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    // The marker at fraction p of the range (not limited), shown; or hidden.
    void ShowCorrect(float p);
    void HideCorrect();

    void Update() override;

private:
    float HeightAt(float fraction) const;

    float value_ = 0;
    float phase_ = 0;
    bool playing_ = false;
};

}  // namespace kesh::drt

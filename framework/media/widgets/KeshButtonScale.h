#pragma once
// KeshButtonScale: scales the target to the hover or pressed scale (absolute values, not relative
// to the rest scale) and back to the rest scale.

#include "framework/media/widgets/BaseKeshButtonEffect.h"

namespace kesh {

class KeshButtonScale : public KeshTransformButtonEffect {
    KESH_OBJECT(KeshButtonScale, KeshTransformButtonEffect)
public:
    KeshButtonScale() {
        hover = {1.05f, 1.05f, 1.05f};
        pressed = {0.95f, 0.95f, 0.95f};
    }
    Vector3 mScale;

    void SetPress(bool isPressed);
    void SetHover(bool isOver);

protected:
    void ReadRest() override;
    void TweenTo(const Vector3* v) override;
    void ResetTween() override;
};

}  // namespace kesh

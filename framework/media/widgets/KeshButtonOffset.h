#pragma once
// KeshButtonOffset: moves the target by the hover or pressed offset from its rest local position.

#include "framework/media/widgets/BaseKeshButtonEffect.h"

namespace kesh {

class KeshButtonOffset : public KeshTransformButtonEffect {
    KESH_OBJECT(KeshButtonOffset, KeshTransformButtonEffect)
public:
    KeshButtonOffset() { pressed = {0, -0.2f, 0}; }
    Vector3 mPos;

protected:
    void ReadRest() override;
    void TweenTo(const Vector3* v) override;
    void ResetTween() override;
};

}  // namespace kesh

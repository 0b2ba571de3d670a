#pragma once
// KeshButtonRotation: turns the target by the hover or pressed Euler angles (degrees) in its own
// local frame, after its rest local rotation.

#include "framework/media/widgets/BaseKeshButtonEffect.h"

namespace kesh {

class KeshButtonRotation : public KeshTransformButtonEffect {
    KESH_OBJECT(KeshButtonRotation, KeshTransformButtonEffect)
public:
    Quaternion mRot;

protected:
    void ReadRest() override;
    void TweenTo(const Vector3* v) override;
    void ResetTween() override;
};

}  // namespace kesh

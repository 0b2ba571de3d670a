#pragma once
// UIAutoShakeOnActive: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"

namespace kesh {

// On each enable: pulses between scale 1 and v for `time` seconds, then settles at 1.
class UIAutoShakeOnActive : public MonoBehaviour {
    KESH_OBJECT(UIAutoShakeOnActive, MonoBehaviour)
public:
    float v = 1;
    float duration = 0.2f;
    float time = 2;
    void OnEnable() override;
    void SetOrigin();
};

}  // namespace kesh

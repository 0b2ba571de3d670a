#pragma once
// AutoHideByTime: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"

namespace kesh {

class AutoHideByTime : public MonoBehaviour {
    KESH_OBJECT(AutoHideByTime, MonoBehaviour)
public:
    float time = 2;
    void OnEnable() override;
    void Hide();
};

}  // namespace kesh

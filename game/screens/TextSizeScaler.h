#pragma once
// TextSizeScaler: makes its text 1.8 times larger on phones and tablets; elsewhere it does nothing.

#include "engine/core/Component.h"

namespace kesh {

class TextSizeScaler : public MonoBehaviour {
    KESH_OBJECT(TextSizeScaler, MonoBehaviour)
public:
    static constexpr float mobileScale = 1.8f;
    void Start() override;
};

}  // namespace kesh

#pragma once
// CaptionScroll: a small behaviour of UI objects in the content.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace kesh {

class CaptionScroll : public MonoBehaviour {
    KESH_OBJECT(CaptionScroll, MonoBehaviour)
public:
    float displayWidth = 2048;
    float speed = -120;
    float xl = 0, xr = 0;
    bool doScroll = false;
    Ptr<RectTransform> captionRect;
    float captionWidth = 0;

    void OnEnable() override;
    void Init();
    void Update() override;
};

}  // namespace kesh

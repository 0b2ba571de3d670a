#pragma once
// KeshUIButton: shows a sprite per state on a sprite renderer; missing state sprites fall back to
// the normal sprite.

#include "engine/render/SpriteRenderer.h"
#include "framework/media/widgets/BaseKeshUIButton.h"

namespace kesh {

class KeshUIButton : public BaseKeshUIButton {
    KESH_OBJECT(KeshUIButton, BaseKeshUIButton)
public:
    Ptr<SpriteRenderer> spRender;
    Ptr<Sprite> normalSprite;
    Ptr<Sprite> hoverSprite;
    Ptr<Sprite> pressedSprite;
    Ptr<Sprite> disabledSprite;

    void OnSetStateHandle(State state, bool immediate) override;
};

}  // namespace kesh

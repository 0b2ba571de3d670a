#pragma once
// SpriteSelecter: shows one sprite of a list on a sprite renderer. SpriteFitterTextPro: sizes a
// sprite to a world text plus reserved margins, every frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMeshLabel.h"

namespace kesh {

class SpriteSelecter : public MonoBehaviour {
    KESH_OBJECT(SpriteSelecter, MonoBehaviour)
public:
    std::vector<Ptr<Sprite>> sprites;
    Ptr<SpriteRenderer> spriteRender;

    // Nothing for an index outside the list.
    void SetSprite(int index);
    // The first index of the sprite now shown, -1 when none.
    int GetSpriteIndex() const;
};

class SpriteFitterTextPro : public MonoBehaviour {
    KESH_OBJECT(SpriteFitterTextPro, MonoBehaviour)
public:
    float ReservedWidth = 0;
    float ReservedHeight = 0;
    bool isWidthFitter = false;
    bool isHeightFitter = false;
    Ptr<TextMeshLabel> text;
    Ptr<SpriteRenderer> sprite;

    void Start() override;
    void Update() override;
};

}  // namespace kesh

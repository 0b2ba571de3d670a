// SpriteSelecter and SpriteFitterTextPro.

#include "framework/core/display/SpriteSelecter.h"

#include "engine/core/GameObject.h"

KESH_TYPE(kesh::SpriteSelecter) {
    KESH_FIELDS(kesh::SpriteSelecter, sprites, spriteRender);
    t.Method("SetSprite", &kesh::SpriteSelecter::SetSprite);
}

KESH_TYPE(kesh::SpriteFitterTextPro) {
    KESH_FIELDS(kesh::SpriteFitterTextPro, ReservedWidth, ReservedHeight, isWidthFitter, isHeightFitter, text, sprite);
}

namespace kesh {

void SpriteSelecter::SetSprite(int index) {
    // The size becomes a signed int before the subtraction, so an empty list gives -1 and every
    // index is refused; an unsigned size would wrap round to a huge limit.
    if (index < 0 || index > static_cast<int>(sprites.size()) - 1 || !spriteRender) return;
    spriteRender->sprite = sprites[static_cast<size_t>(index)];
}

// Compares sprite pointers, so a sprite listed twice is reported at its lower index.
int SpriteSelecter::GetSpriteIndex() const {
    if (!spriteRender) return -1;
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].get() == spriteRender->sprite.get()) return static_cast<int>(i);
    return -1;
}

void SpriteFitterTextPro::Start() {
    // Only a reference left unset is looked up on the same object; an assigned one is kept.
    if (!text) text = Ptr<TextMeshLabel>(GetComponent<TextMeshLabel>());
    if (!sprite) sprite = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void SpriteFitterTextPro::Update() {
    if (!text || !sprite) return;
    // The text measures in points; the sprite's size is in world units.
    float perUnit = text->pointsPerUnit > 0 ? text->pointsPerUnit : 1;
    // Starting from the current size keeps the axis whose fitter is off unchanged.
    Vector2 size = sprite->size;
    // With a reserve of 0.5, a preferred width of 200 points and 100 points per unit, the width
    // becomes 2.5.
    if (isWidthFitter) size.x = ReservedWidth + text->preferredWidth() / perUnit;
    if (isHeightFitter) size.y = ReservedHeight + text->preferredHeight() / perUnit;
    sprite->size = size;
}

}  // namespace kesh

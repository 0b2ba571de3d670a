// SpriteSelecter and SpriteFitterTextPro.

#include "framework/core/display/SpriteSelecter.h"

#include "engine/core/GameObject.h"

KESH_TYPE(kesh::SpriteSelecter) {
    t.Field("sprites", &kesh::SpriteSelecter::sprites);
    t.Field("spriteRender", &kesh::SpriteSelecter::spriteRender);
    t.Method("SetSprite", &kesh::SpriteSelecter::SetSprite);
}

KESH_TYPE(kesh::SpriteFitterTextPro) {
    t.Field("ReservedWidth", &kesh::SpriteFitterTextPro::ReservedWidth);
    t.Field("ReservedHeight", &kesh::SpriteFitterTextPro::ReservedHeight);
    t.Field("isWidthFitter", &kesh::SpriteFitterTextPro::isWidthFitter);
    t.Field("isHeightFitter", &kesh::SpriteFitterTextPro::isHeightFitter);
    t.Field("text", &kesh::SpriteFitterTextPro::text);
    t.Field("sprite", &kesh::SpriteFitterTextPro::sprite);
}

namespace kesh {

void SpriteSelecter::SetSprite(int index) {
    if (index < 0 || index > static_cast<int>(sprites.size()) - 1 || !spriteRender) return;
    spriteRender->sprite = sprites[static_cast<size_t>(index)];
}

int SpriteSelecter::GetSpriteIndex() const {
    if (!spriteRender) return -1;
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].get() == spriteRender->sprite.get()) return static_cast<int>(i);
    return -1;
}

void SpriteFitterTextPro::Start() {
    if (!text) text = Ptr<TextMeshLabel>(GetComponent<TextMeshLabel>());
    if (!sprite) sprite = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void SpriteFitterTextPro::Update() {
    if (!text || !sprite) return;
    // The text measures in points; the sprite's size is in world units.
    float perUnit = text->pointsPerUnit > 0 ? text->pointsPerUnit : 1;
    Vector2 size = sprite->size;
    if (isWidthFitter) size.x = ReservedWidth + text->preferredWidth() / perUnit;
    if (isHeightFitter) size.y = ReservedHeight + text->preferredHeight() / perUnit;
    sprite->size = size;
}

}  // namespace kesh

#include "framework/media/widgets/KeshUIButton.h"

namespace kesh {

void KeshUIButton::OnSetStateHandle(State state, bool) {
    if (!spRender) return;
    Sprite* shown = normalSprite.get();
    Sprite* chosen = nullptr;
    if (state == State::Hover) chosen = hoverSprite.get();
    if (state == State::Pressed) chosen = pressedSprite.get();
    if (state == State::Disabled) chosen = disabledSprite.get();
    if (chosen) shown = chosen;
    if (spRender->sprite.get() != shown) spRender->sprite = Ptr<Sprite>(shown);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUIButton) {
    t.Field("spRender", &kesh::KeshUIButton::spRender);
    t.Field("normalSprite", &kesh::KeshUIButton::normalSprite);
    t.Field("hoverSprite", &kesh::KeshUIButton::hoverSprite);
    t.Field("pressedSprite", &kesh::KeshUIButton::pressedSprite);
    t.Field("disabledSprite", &kesh::KeshUIButton::disabledSprite);
}

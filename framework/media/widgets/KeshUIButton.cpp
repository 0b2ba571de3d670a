/*
 * Picks the sprite for the shown state and puts it on the renderer.
 */
#include "framework/media/widgets/KeshUIButton.h"

namespace kesh {

void KeshUIButton::OnSetStateHandle(State state, bool) {
    if (!spRender) return;
    Sprite* shown = normalSprite.get();
    Sprite* chosen = nullptr;
    if (state == State::Hover) chosen = hoverSprite.get();
    if (state == State::Pressed) chosen = pressedSprite.get();
    if (state == State::Disabled) chosen = disabledSprite.get();
    // Normal has no case above, so normalSprite stays. With neither sprite set, the renderer's
    // sprite becomes null.
    if (chosen) shown = chosen;
    if (spRender->sprite.get() != shown) spRender->sprite = Ptr<Sprite>(shown);
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUIButton) { KESH_FIELDS(kesh::KeshUIButton, spRender, normalSprite, hoverSprite, pressedSprite, disabledSprite); }

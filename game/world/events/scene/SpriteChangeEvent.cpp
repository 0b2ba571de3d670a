/*
 * Steps to the next sprite on each switch, wrapping at the end, and tells listeners whether the
 * correct one shows.
 */
#include "game/world/events/scene/SpriteChangeEvent.h"

namespace kesh {

void SpriteChangeEvent::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

void SpriteChangeEvent::ChangeSwitch() {
    // An empty list has nothing to step through.
    if (sprites.empty()) return;
    int count = static_cast<int>(sprites.size());
    // C++ % keeps the sign, hence the added count: with 3 sprites, 2 goes to 0 and -5 to 2.
    currentIndex = ((currentIndex + 1) % count + count) % count;
    if (render) render->sprite = sprites[static_cast<size_t>(currentIndex)].sprite;
    switchOn = currentIndex == correctIndex;
    onSwitchChange.Invoke(switchOn);
}

}  // namespace kesh

KESH_TYPE(kesh::SpriteInfo) { KESH_FIELDS(kesh::SpriteInfo, sprite, str); }
KESH_TYPE(kesh::SpriteChangeEvent) { KESH_FIELDS(kesh::SpriteChangeEvent, render, sprites, currentIndex, correctIndex); }

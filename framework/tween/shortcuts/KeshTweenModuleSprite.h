#pragma once
// KeshTweenModuleSprite: one-call tweens of the colour and the alpha of sprite renderers, in the
// manner of ShortcutExtensions (typed tweens in fixed value slots, taken over by a second start
// of the same slot and kind on the same object). The members come from KeshTweenModuleMembers.h.

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/tween/shortcuts/KeshTweenModuleMembers.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "framework/tween/shortcuts/ShortcutShapes.h"

namespace kesh::KeshGame::Tween {

class KeshTweenModuleSprite {
public:
    KESH_TWEEN_MODULE_SPRITE_MEMBERS(KESH_SHORTCUT_DECLARE)

    // The member table as data, in table order.
    static const std::vector<ShortcutMember>& Members();
};

}  // namespace kesh::KeshGame::Tween

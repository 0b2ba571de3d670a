/*
 * Stamps out the sprite members from one row table, once as function definitions and once as data
 * rows, so both keep the same members in the same order.
 */
#include "framework/tween/shortcuts/KeshTweenModuleSprite.h"

#include "framework/tween/shortcuts/ShortcutBinding.h"

namespace kesh::KeshGame::Tween {

namespace {

// The SpriteFade shape calls this by name, so it must be declared before the member definitions.
Color ColourOf(SpriteRenderer* sprite) { return sprite->color; }

}  // namespace

#define KESH_MODULE_SPRITE_DEFINE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DEFINE_##shape(KeshTweenModuleSprite, member, Target, Value, slot, axis, get, set)
KESH_TWEEN_MODULE_SPRITE_MEMBERS(KESH_MODULE_SPRITE_DEFINE)

const std::vector<ShortcutMember>& KeshTweenModuleSprite::Members() {
    static const std::vector<ShortcutMember> members{KESH_TWEEN_MODULE_SPRITE_MEMBERS(KESH_SHORTCUT_MEMBER_ROW)};
    return members;
}

}  // namespace kesh::KeshGame::Tween

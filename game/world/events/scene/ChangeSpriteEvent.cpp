/*
 * Only declares and registers data: sprites with their strings, and a renderer.
 */
#include "game/world/events/scene/ChangeSpriteEvent.h"

namespace kesh {

}  // namespace kesh

KESH_TYPE(kesh::SpriteData) { KESH_FIELDS(kesh::SpriteData, sprite, str); }
KESH_TYPE(kesh::ChangeSpriteEvent) { KESH_FIELDS(kesh::ChangeSpriteEvent, datas, render); }

/*
 * Records a cell's type and switches its pictures to match; setting itemType directly would leave
 * the pictures as they were.
 */
#include "game/minigames/board/f0a/StateF0A.h"

namespace kesh::f0a {

void StateF0A::ChangeType(ItemType type) {
    itemType = type;
    if (bg) bg->SetActive(type != ItemType::disable);
    if (lightItem) lightItem->SetActive(type == ItemType::full);
}

}  // namespace kesh::f0a

KESH_TYPE(kesh::f0a::StateF0A) { KESH_FIELDS(kesh::f0a::StateF0A, child, itemType, bg, lightItem); }

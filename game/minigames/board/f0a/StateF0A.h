#pragma once
// StateF0A: one cell of the one-stroke board. Its state shows by its two pictures: empty shows
// `bg`, full shows `bg` and `lightItem`, disable shows neither; the path's line runs through
// `child`.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "framework/core/util/KeshPoint2.h"
#include "game/minigames/board/f0a/F0aRules.h"

KESH_ENUM_NAMES(kesh::f0a::ItemType, "empty", "disable", "full");

namespace kesh::f0a {

class StateF0A : public BaseObject {
    KESH_OBJECT(StateF0A, BaseObject)
public:
    Ptr<Transform> child;
    ItemType itemType = ItemType::empty;
    Ptr<GameObject> bg;
    Ptr<GameObject> lightItem;
    KeshPoint2 currentIndex;

    void ChangeType(ItemType type);
    bool IsFull() const { return itemType == ItemType::full; }
};

}  // namespace kesh::f0a

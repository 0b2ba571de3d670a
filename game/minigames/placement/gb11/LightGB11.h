#pragma once
// LightGB11: a light of the board, lit (its image opaque white) while every linked piece stands on
// one of its right cells, and clear otherwise. A light with no linked piece is always lit.

#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/gb11/ItemGB11.h"

namespace kesh::gb11 {

class LightGB11 : public BaseObject {
    KESH_OBJECT(LightGB11, BaseObject)
public:
    Ptr<Image> bg;
    std::vector<Ptr<ItemGB11>> linkItems;

    // Colours the light and answers whether it is lit; a lost piece is never right.
    bool Check();
    bool Lit() const;
    void OnUnlock();
};

}  // namespace kesh::gb11

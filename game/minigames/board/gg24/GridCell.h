#pragma once
// GridCell: one node of the link board: its id (the networks count ids), its type, its class for
// the loose pieces, the pieces touching it and whether a loose piece covers it.

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg24/Gg24Rules.h"

KESH_ENUM_NAMES(kesh::gg24::GG24CellType, "Cell", "Origin", "Goal");

namespace kesh::gg24 {

class GG24Obj;

class GridCell : public BaseObject {
    KESH_OBJECT(GridCell, BaseObject)
public:
    GG24CellType type = GG24CellType::Cell;
    std::string id;
    int posType = 0;
    std::vector<Ptr<GG24Obj>> lines;
    bool idle = true;

    void OnAwake() override;
    void Add(GG24Obj* piece);
    void Remove(GG24Obj* piece);
    // Its anchored position, taken at creation.
    Vector2 pos() const { return pos_; }

private:
    Vector2 pos_;
};

}  // namespace kesh::gg24

#pragma once
// GG24Obj: a link piece joining cells; its line picture takes the colour of the network that
// reached it (white for none).

#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"

namespace kesh::gg24 {

class GridCell;

class GG24Obj : public BaseObject {
    KESH_OBJECT(GG24Obj, BaseObject)
public:
    Ptr<Image> line;
    std::vector<Ptr<GridCell>> cells;
    Color color{1, 1, 1, 1};

    void UpdateColor();
    virtual void UpdateBg() {}
    // Frees its cells and leaves them.
    void ClearCells();
    void Add(GridCell* cell);
};

}  // namespace kesh::gg24

#pragma once
// GridMgrGG19: the door board. It holds the tiles in a table by cell (from `gridGG19`, row by
// row), swaps coloured tiles on a drop, and after every turn and drop finds the road from (4, 0)
// afresh; when every target tile stands on its cell on the road it calls Unlock of the
// BaseMiniGame on its own object.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg19/Gg19Rules.h"

namespace kesh::gg19 {

class GridGG19;

// A tile and the cell where it must stand (row x, column y).
class TargetInfoGG19 : public Record {
    KESH_OBJECT(TargetInfoGG19, Record)
public:
    Ptr<GridGG19> grid;
    int x = 0;
    int y = 0;
};

class GridMgrGG19 : public BaseObject {
    KESH_OBJECT(GridMgrGG19, BaseObject)
public:
    int hCount = 5;
    int vCount = 5;
    std::vector<Ptr<GridGG19>> gridGG19;
    std::vector<TargetInfoGG19> targets;
    std::string clickAudioId;

    void OnAwake() override;

    GridGG19* Get(RowCol cell) const;
    void Set(RowCol cell, GridGG19* tile);
    bool IsGridValid(RowCol cell) const { return cell.row >= 0 && cell.row < hCount && cell.col >= 0 && cell.col < vCount; }
    // The drop of the coloured tile of cell `a` on cell `b`.
    void SwapGrid(RowCol a, RowCol b);
    // Hooks of a lifted and a dropped tile; the board shows nothing for them.
    void BlockFloatUp() {}
    void BlockFall() {}
    void Begin();
    bool IsGameClear() const;

    const std::set<RowCol>& Road() const { return road_; }
    bool Solved() const { return solved_; }

private:
    std::vector<Ptr<GridGG19>> grids_;
    std::set<RowCol> road_;
    bool solved_ = false;
};

}  // namespace kesh::gg19

#pragma once
// GG24Mgr: the link board. It collects the cells and pieces under it, places a dropped loose
// piece on two free cells (its first end snapped onto the first cell) or sends it back, and after
// every placement and pick-up floods the red and the blue network afresh and colours the pieces;
// once red reaches "rg" and "rg2" and blue "bg" and "bg2" it calls Unlock of the BaseMiniGame on
// its own object.

#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/board/gg24/Gg24Rules.h"

namespace kesh::gg24 {

class GG24Drag;
class GG24Obj;
class GridCell;

class GG24Mgr : public BaseObject {
    KESH_OBJECT(GG24Mgr, BaseObject)
public:
    Ptr<GridCell> redOriginCell;
    Ptr<GridCell> blueOriginCell;
    Color red{0.81960785f, 0.38431373f, 0.3372549f, 1};
    Color blue{0.5058824f, 0.7529412f, 0.8745098f, 1};
    std::string au_put;

    void OnAwake() override;
    void Init();

    void CheckPoint(GG24Drag* piece);
    void CheckLine();

    const std::vector<std::string>& RedLst() const { return lastRed_; }
    const std::vector<std::string>& BlueLst() const { return lastBlue_; }
    const std::vector<Ptr<GG24Obj>>& ObjLst() const { return objLst_; }
    const std::vector<Ptr<GridCell>>& CellLst() const { return cellLst_; }
    bool Solved() const { return solved_; }

private:
    std::vector<Gg24Cell> CellSnapshot() const;

    std::vector<Ptr<GG24Obj>> objLst_;
    std::vector<Ptr<GridCell>> cellLst_;
    // The networks of the last fill (the game's own lists are emptied after each).
    std::vector<std::string> lastRed_, lastBlue_;
    bool solved_ = false;
};

}  // namespace kesh::gg24

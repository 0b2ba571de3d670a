#pragma once
// GameGG21: pieces into boxes. Pieces lie tilted beside a 19 x 16 board walled into three boxes;
// a piece let go outside the board area (`data`'s corners) leaves its cells and tilts where it
// lies; on the board it is judged: placed on free cells, or refused and back onto its cells (one
// that stood on none tilts where it lies). A placement that leaves every piece in its own box
// fades `bg` out and calls Unlock of the BaseMiniGame on this object. `bg` fades in 0.3 s after
// the game opens.

#include "engine/ui/Graphic.h"
#include "framework/core/app/BaseObject.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/gg21/GG21Data.h"

namespace kesh::gg21 {

class DragGG21;

class GameGG21 : public BaseObject {
    KESH_OBJECT(GameGG21, BaseObject)
public:
    Ptr<gridkit::GridBoard> board;
    Ptr<GG21Data> data;
    Ptr<Image> bg;

    void OnAwake() override;
    void OnDestroyed() override;

    // Judges the piece at the cell under it (the drop step, also run once as a piece starts).
    void DropStep(DragGG21* piece);
    void ShowBg();
    void HideBg();
    int Reports() const { return reports_; }

private:
    bool OnLetGo(gridkit::GridPiece* piece);

    int reports_ = 0;
};

}  // namespace kesh::gg21

#pragma once
// PencilGame: the packing puzzle. Pencils wait in a tray at the right; each is turned by clicks
// and dragged onto the board at the left, where it must lie wholly on free allowed cells: its
// last point lands on the centre of its cell. A pencil that does not fit goes back: to its tray
// place when it came from the tray, else to where it lay and onto its old cells (to the tray
// when one of them was taken). A board pencil dropped right of `boardBorder` goes back to the
// tray. The drop that covers the last free cell solves the game, which reports with Unlock.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/placement/pencil/PencilPiece.h"
#include "game/minigames/placement/pencil/PencilRules.h"
#include "game/minigames/views/GridView.h"

namespace kesh::pencil {

class PencilGame : public BaseMiniGame {
    KESH_OBJECT(PencilGame, BaseMiniGame)
public:
    // The board's cells (no gaps); this object's GridView when none.
    Ptr<mgview::GridView> grid;
    // Row by row from the top left: non-zero for a cell that takes no pencil.
    std::vector<int> forbidden;
    std::vector<Ptr<PencilPiece>> pieces;
    // Each pencil's place in the tray, in the order of `pieces`.
    std::vector<Ptr<Transform>> trayPlaces;
    // A pencil from the tray dropped with its centre left of this x (this object's local space)
    // goes onto the board side; one on the board side dropped right of `boardBorder` goes back.
    float trayBorder = 0;
    float boardBorder = 0;
    // Shown while a pencil is dragged.
    Ptr<GameObject> gridLine;
    // One light per cell, row by row, lit under the points of a dragged pencil.
    std::vector<Ptr<Graphic>> lights;
    Color litColor{1, 1, 1, 1};
    Color darkColor{1, 1, 1, 0};
    std::string downAudioId;

    void InitGame() override;
    bool IsUnlock() override { return rules_.IsPacked(); }

    const PencilRules& Rules() const { return rules_; }
    bool Solved() const { return solved_; }
    // The cells under a pencil's points now (none for a point off the board).
    std::vector<std::optional<kit::ColRow>> CellsUnder(const PencilPiece& piece) const;
    bool IsLit(kit::ColRow cell) const;

private:
    mgview::GridView* Grid() const;
    int IndexOf(const PencilPiece* piece) const;
    void Light(const PencilPiece* piece);
    void ToTray(PencilPiece& piece);
    void OnPicked(PencilPiece* piece);
    void OnMoved(PencilPiece* piece);
    void OnDropped(PencilPiece* piece);

    PencilRules rules_;
    std::vector<bool> lit_;
    bool solved_ = false;
};

}  // namespace kesh::pencil

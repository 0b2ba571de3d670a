#pragma once
// TrayGame: the drop step the tray placement games share. Pieces wait in a GridTray beside a
// GridBoard; a piece let go on the tray's side of `centerPos` (left of it, or below it with
// `trayBelow`) goes back into the tray at the position in view, as does one the board refuses
// while it stood on no cell; one refused from the board snaps back to its cells. A placed piece
// runs the win test (IsClear) and reports (Report: Unlock unless a game says otherwise); then the
// tray steps back when its last piece has gone, lays itself out again, and the put sound plays
// when the piece's anchor cell is a new one.

#include <optional>
#include <string>

#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/kit/Cells.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/GridTray.h"

namespace kesh::gridkit {

class TrayGame : public BaseMiniGame {
    KESH_OBJECT(TrayGame, BaseMiniGame)
public:
    Ptr<GridBoard> board;
    Ptr<GridTray> tray;
    Ptr<Transform> centerPos;
    bool trayBelow = false;
    std::string putAudioId;

    void InitGame() override;
    void OnDestroyed() override;
    bool IsUnlock() override { return IsClear(); }

    virtual bool IsClear() { return false; }
    virtual void Report() { Unlock(); }
    int Reports() const { return reports_; }

private:
    bool OnLetGo(GridPiece* piece);

    std::optional<kit::ColRow> preOwner_;
    int reports_ = 0;
};

}  // namespace kesh::gridkit

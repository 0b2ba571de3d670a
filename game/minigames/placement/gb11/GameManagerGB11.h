#pragma once
// GameManagerGB11: the light puzzle. Pieces are dragged from the right of `center` onto a small
// board; after each drop the lights are judged, and a drop that places its piece with every light
// lit applies the statuses of `status` itself (no Unlock, no story mode of its own). A piece let go
// at or right of `center` goes back to its start, as does a refused piece that stood on no cell;
// one refused from the board springs back to its cell.

#include <optional>
#include <string>
#include <vector>

#include "framework/core/app/BaseObject.h"
#include "game/minigames/kit/Cells.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/gb11/Gb11Rules.h"
#include "game/minigames/placement/gb11/LightGB11.h"
#include "game/world/machines/SetStatusForm.h"

namespace kesh::gb11 {

class GameManagerGB11 : public BaseObject {
    KESH_OBJECT(GameManagerGB11, BaseObject)
public:
    Ptr<gridkit::GridBoard> board;
    Ptr<Transform> center;
    std::vector<Ptr<LightGB11>> lightList;
    // The statuses of the solve; the SetStatusForm of this object when none.
    Ptr<SetStatusForm> status;
    std::string moveAudioId;

    void OnAwake() override;
    void OnDestroyed() override;

    // Judges every light (each colours itself); true when all are lit.
    bool InRightPos();
    void OnGameUnlock();
    int Applied() const { return applied_; }

private:
    bool OnLetGo(gridkit::GridPiece* piece);

    std::optional<kit::ColRow> preOwner_;
    int applied_ = 0;
};

}  // namespace kesh::gb11

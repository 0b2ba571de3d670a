// Registration of the game_minigames_board library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/board/bead/Bead.h"
#include "game/minigames/board/bead/BeadChangeControl.h"
#include "game/minigames/frame/MiniGameRegistry.h"

namespace kesh {

void RegisterGameMinigamesBoardTypes() {
    // Bead chain lock (bead): the control applies its own statuses.
    RegisterType<kesh::bead::Bead>();
    RegisterType<kesh::bead::BeadChangeControl>();
    MiniGameRegistry::Add({"C1_BEAD_Chain", "bead", "bead.BeadChangeControl", ReportStyle::OwnStatuses});
}

}  // namespace kesh

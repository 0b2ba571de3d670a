// Registration of the game_minigames_board library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/board/bead/Bead.h"
#include "game/minigames/board/bead/BeadChangeControl.h"
#include "game/minigames/board/gb18/DragGB18.h"
#include "game/minigames/board/gb18/GB18Data.h"
#include "game/minigames/board/gb18/GridGB18.h"
#include "game/minigames/board/gb18/GridMgrGB18.h"
#include "game/minigames/board/gb18/TrailLineGB18.h"
#include "game/minigames/frame/MiniGameRegistry.h"

namespace kesh {

void RegisterGameMinigamesBoardTypes() {
    // Bead chain lock (bead): the control applies its own statuses.
    RegisterType<kesh::bead::Bead>();
    RegisterType<kesh::bead::BeadChangeControl>();
    MiniGameRegistry::Add({"C1_BEAD_Chain", "bead", "bead.BeadChangeControl", ReportStyle::OwnStatuses});

    // Token trail (gb18): the board's manager calls Unlock of the BaseMiniGame on its object.
    RegisterType<kesh::gb18::GridGB18>();
    RegisterType<kesh::gb18::GB18Data>();
    RegisterType<kesh::gb18::TrailLineGB18>();
    RegisterType<kesh::gb18::GridMgrGB18>();
    RegisterType<kesh::gb18::DragGB18>();
    MiniGameRegistry::Add({"C1_GB18_Trail", "gb18", "gb18.GridMgrGB18", ReportStyle::ManagerUnlock});
}

}  // namespace kesh

// Registration of the game_minigames_placement library: the types of its games and their rows in
// the mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/xs2/TilesGame.h"
#include "game/minigames/placement/gb11/GameCodeManagerGB11.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/GridPiece.h"
#include "game/minigames/placement/GridTray.h"

namespace kesh {

void RegisterGameMinigamesPlacementTypes() {
    RegisterType<kesh::xs2::TilesGame>();
    MiniGameRegistry::Add({"Sample_XS2_Tiles", "xs2", "xs2.TilesGame", ReportStyle::OwnStatuses});
    RegisterType<kesh::gb11::GameCodeManagerGB11>();
    MiniGameRegistry::Add({"C1_GB11_Code", "gb11", "gb11.GameCodeManagerGB11", ReportStyle::OwnUnlock});
    RegisterType<kesh::gridkit::GridBoard>();
    RegisterType<kesh::gridkit::GridPiece>();
    RegisterType<kesh::gridkit::GridTray>();
}

}  // namespace kesh

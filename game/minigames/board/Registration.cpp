// Registration of the game_minigames_board library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/board/bead/Bead.h"
#include "game/minigames/board/bead/BeadChangeControl.h"
#include "game/minigames/board/gb16/ArrowGB16.h"
#include "game/minigames/board/gb16/FishhookGB16.h"
#include "game/minigames/board/gb16/GB16Data.h"
#include "game/minigames/board/gb16/GameGB16.h"
#include "game/minigames/board/gb16/PieceGB16.h"
#include "game/minigames/board/gb18/DragGB18.h"
#include "game/minigames/board/gb18/GB18Data.h"
#include "game/minigames/board/gb18/GridGB18.h"
#include "game/minigames/board/gb18/GridMgrGB18.h"
#include "game/minigames/board/gb18/TrailLineGB18.h"
#include "game/minigames/board/gb22/ButtonGB22.h"
#include "game/minigames/board/gb22/GB22Mgr.h"
#include "game/minigames/board/gb22/PieceGB22.h"
#include "game/minigames/board/gb25/GB25Data.h"
#include "game/minigames/board/gb25/GB25Mgr.h"
#include "game/minigames/board/gb25/InsectObj.h"
#include "game/minigames/board/gb25/WeedObj.h"
#include "game/minigames/board/gb28/GB28Grid.h"
#include "game/minigames/board/gb28/GB28Mgr.h"
#include "game/minigames/board/gb28/GB28Obj.h"
#include "game/minigames/board/gb5/ChessArea.h"
#include "game/minigames/board/gb5/ChessGameInstance.h"
#include "game/minigames/board/gb5/ChessTipManager.h"
#include "game/minigames/board/gg18/ArrowGG18.h"
#include "game/minigames/board/gg18/BlueCrabGG18.h"
#include "game/minigames/board/gg18/GG18Data.h"
#include "game/minigames/board/gg18/RedCrabGG18.h"
#include "game/minigames/board/gg20/GG20LetterCtrl.h"
#include "game/minigames/board/gg20/GG20Mgr.h"
#include "game/minigames/board/gg20/GG20Obj.h"
#include "game/minigames/board/gg22/ColorMgrGG22.h"
#include "game/minigames/board/gg22/KnobGG22.h"
#include "game/minigames/board/f0a/DragAreaF0A.h"
#include "game/minigames/board/f0a/GameF0A.h"
#include "game/minigames/board/f0a/ItemListF0A.h"
#include "game/minigames/board/f0a/PathLineF0A.h"
#include "game/minigames/board/f0a/StateF0A.h"
#include "game/minigames/board/gb26/BeamLineGB26.h"
#include "game/minigames/board/gb26/GB26Data.h"
#include "game/minigames/board/gb26/GB26DragObj.h"
#include "game/minigames/board/gb26/GB26Mgr.h"
#include "game/minigames/board/gb26/GB26Obj.h"
#include "game/minigames/board/gg19/GG19Data.h"
#include "game/minigames/board/gg19/GridDragGG19.h"
#include "game/minigames/board/gg19/GridGG19.h"
#include "game/minigames/board/gg19/GridMgrGG19.h"
#include "game/minigames/board/gg24/GG24Drag.h"
#include "game/minigames/board/gg24/GG24Mgr.h"
#include "game/minigames/board/gg24/GG24Obj.h"
#include "game/minigames/board/gg24/GridCell.h"
#include "game/minigames/frame/MiniGameRegistry.h"

namespace kesh {

void RegisterGameMinigamesBoardTypes() {
    // Colour bars.
    RegisterType<kesh::gg22::ColorMgrGG22>();
    RegisterType<kesh::gg22::KnobGG22>();
    MiniGameRegistry::Add({"C1_GG22_ColorBars", "gg22", "gg22.ColorMgrGG22", ReportStyle::ManagerUnlock});
    // Tokens on links.
    RegisterType<kesh::gb28::GB28Grid>();
    RegisterType<kesh::gb28::GB28Obj>();
    RegisterType<kesh::gb28::GB28Mgr>();
    MiniGameRegistry::Add({"C1_GB28_Tokens", "gb28", "gb28.GB28Mgr", ReportStyle::ManagerUnlock});
    // Turning tiles and their letter.
    RegisterType<kesh::gg20::GG20Obj>();
    RegisterType<kesh::gg20::GG20Mgr>();
    RegisterType<kesh::gg20::GG20LetterCtrl>();
    MiniGameRegistry::Add({"C1_GG20_TurnTiles", "gg20", "gg20.GG20Mgr", ReportStyle::ManagerUnlock});
    // The weed trap.
    RegisterType<kesh::gb25::GB25Data>();
    RegisterType<kesh::gb25::GB25Mgr>();
    RegisterType<kesh::gb25::InsectObj>();
    RegisterType<kesh::gb25::WeedObj>();
    MiniGameRegistry::Add({"C1_GB25_WeedTrap", "gb25", "gb25.GB25Mgr", ReportStyle::ManagerUnlock});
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
    // The sliding crab.
    RegisterType<kesh::gg18::GG18Data>();
    RegisterType<kesh::gg18::RedCrabGG18>();
    RegisterType<kesh::gg18::BlueCrabGG18>();
    RegisterType<kesh::gg18::ArrowGG18>();
    MiniGameRegistry::Add({"C1_GG18_Crab", "gg18", "gg18.GG18Data", ReportStyle::ManagerUnlock});
    // The fishing hook.
    RegisterType<kesh::gb16::GB16Data>();
    RegisterType<kesh::gb16::GameGB16>();
    RegisterType<kesh::gb16::FishhookGB16>();
    RegisterType<kesh::gb16::PieceGB16>();
    RegisterType<kesh::gb16::ArrowGB16>();
    MiniGameRegistry::Add({"C1_GB16_Fishing", "gb16", "gb16.GameGB16", ReportStyle::OwnUnlock});
    // Reversi against the computer.
    RegisterType<kesh::gb5::ChessArea>();
    RegisterType<kesh::gb5::ChessTipManager>();
    RegisterType<kesh::gb5::ChessGameInstance>();
    MiniGameRegistry::Add({"C1_GB5_Reversi", "gb5", "gb5.ChessGameInstance", ReportStyle::OwnUnlock});
    // The kid and the wolves: the manager calls Unlock of the BaseMiniGame on its object.
    RegisterType<kesh::gb22::PieceGB22>();
    RegisterType<kesh::gb22::ButtonGB22>();
    RegisterType<kesh::gb22::GB22Mgr>();
    MiniGameRegistry::Add({"C1_GB22_Wolves", "gb22", "gb22.GB22Mgr", ReportStyle::ManagerUnlock});

    // One-stroke path board (f0a): the game calls Unlock of the BaseMiniGame on its object once the
    // path covers the board.
    RegisterType<kesh::f0a::StateF0A>();
    RegisterType<kesh::f0a::ItemListF0A>();
    RegisterType<kesh::f0a::PathLineF0A>();
    RegisterType<kesh::f0a::CfgF0A>();
    RegisterType<kesh::f0a::GameF0A>();
    RegisterType<kesh::f0a::DragAreaF0A>();
    MiniGameRegistry::Add({"C1_F0A_Stroke", "f0a", "f0a.GameF0A", ReportStyle::ManagerUnlock});
    // Light beam (gb26): the manager calls Unlock of the BaseMiniGame on its object.
    RegisterType<kesh::gb26::GB26Data>();
    RegisterType<kesh::gb26::BeamLineGB26>();
    RegisterType<kesh::gb26::GB26Obj>();
    RegisterType<kesh::gb26::GB26DragObj>();
    RegisterType<kesh::gb26::GB26Mgr>();
    MiniGameRegistry::Add({"C1_GB26_Beam", "gb26", "gb26.GB26Mgr", ReportStyle::ManagerUnlock});
    // Door tiles and the road (gg19): the manager calls Unlock of the BaseMiniGame on its object.
    RegisterType<kesh::gg19::GG19Data>();
    RegisterType<kesh::gg19::GridGG19>();
    RegisterType<kesh::gg19::GridDragGG19>();
    RegisterType<kesh::gg19::TargetInfoGG19>();
    RegisterType<kesh::gg19::GridMgrGG19>();
    MiniGameRegistry::Add({"C1_GG19_Road", "gg19", "gg19.GridMgrGG19", ReportStyle::ManagerUnlock});
    // Two-cell link pieces (gg24): the manager calls Unlock of the BaseMiniGame on its object.
    RegisterType<kesh::gg24::GridCell>();
    RegisterType<kesh::gg24::GG24Obj>();
    RegisterType<kesh::gg24::GG24Drag>();
    RegisterType<kesh::gg24::GG24Mgr>();
    MiniGameRegistry::Add({"C1_GG24_Links", "gg24", "gg24.GG24Mgr", ReportStyle::ManagerUnlock});
}

}  // namespace kesh

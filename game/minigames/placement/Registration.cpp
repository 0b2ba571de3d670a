// Registration of the game_minigames_placement library: the types of its games and their rows in
// the mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/placement/xs2/TilesGame.h"
#include "game/minigames/placement/gg8/Bottle.h"
#include "game/minigames/placement/gg8/BottleGame.h"
#include "game/minigames/placement/gb8/PuzzleGame.h"
#include "game/minigames/placement/gb8/PuzzlePiece.h"
#include "game/minigames/placement/gb23/KeyGame.h"
#include "game/minigames/placement/gb23/SlidePiece.h"
#include "game/minigames/placement/gg13/Snake.h"
#include "game/minigames/placement/gg13/SnakeGame.h"
#include "game/minigames/placement/pencil/PencilGame.h"
#include "game/minigames/placement/pencil/PencilPiece.h"
#include "game/minigames/placement/gb13/AntMgrGB13.h"
#include "game/minigames/placement/gb13/BgDragGB13.h"
#include "game/minigames/placement/gb13/ClickGB13.h"
#include "game/minigames/placement/gb13/GameGB13.h"
#include "game/minigames/placement/gb14/ClickGB14.h"
#include "game/minigames/placement/gb14/FlowerGB14.h"
#include "game/minigames/placement/gb14/GameGB14.h"
#include "game/minigames/placement/gb15/BellGB15.h"
#include "game/minigames/placement/gb15/ClickGB15.h"
#include "game/minigames/placement/gb15/GameGB15.h"
#include "game/minigames/placement/gb19/ClickGB19.h"
#include "game/minigames/placement/gb19/DragGB19.h"
#include "game/minigames/placement/gb19/FeatherGB19.h"
#include "game/minigames/placement/gb19/GameGB19.h"
#include "game/minigames/placement/gb19/ScissorsGB19.h"
#include "game/minigames/placement/gb19/SwabGB19.h"
#include "game/minigames/placement/gg12/Block.h"
#include "game/minigames/placement/gg12/BlockTool.h"
#include "game/minigames/placement/gg12/BlockVine.h"
#include "game/minigames/placement/gg12/BuildBlockGame.h"
#include "game/minigames/placement/gg12/LinkBlock.h"
#include "game/minigames/placement/gb11/GameCodeManagerGB11.h"
#include "game/minigames/placement/gb11/GameManagerGB11.h"
#include "game/minigames/placement/gb11/ItemGB11.h"
#include "game/minigames/placement/gb11/LightGB11.h"
#include "game/minigames/placement/gb12/PuzzleGame.h"
#include "game/minigames/placement/gg16/GameGG16.h"
#include "game/minigames/placement/gb27/GB27Mgr.h"
#include "game/minigames/placement/TrayGame.h"
#include "game/minigames/placement/GridBoard.h"
#include "game/minigames/placement/GridPiece.h"
#include "game/minigames/placement/GridTray.h"
#include "game/minigames/placement/gb21/SlotGame.h"
#include "game/minigames/placement/gb21/SlotPiece.h"
#include "game/minigames/placement/gg25/GoalGame.h"
#include "game/minigames/placement/gg25/GoalPiece.h"
#include "game/minigames/placement/gb30/SnapGame.h"
#include "game/minigames/placement/gb30/SnapPiece.h"
#include "game/minigames/placement/gg7/Book.h"
#include "game/minigames/placement/gg7/BookcaseGame.h"
#include "game/minigames/placement/gg27/GG27Mgr.h"
#include "game/minigames/placement/gb24/GB24Mgr.h"
#include "game/minigames/placement/gg29/GG29Mgr.h"
#include "game/minigames/placement/gg30/GameGG30.h"
#include "game/minigames/placement/gb6/InsectNote.h"
#include "game/minigames/placement/gb6/Newspaper.h"
#include "game/minigames/placement/gb6/Posters.h"
#include "game/minigames/placement/gg21/DragGG21.h"
#include "game/minigames/placement/gg21/GG21Data.h"
#include "game/minigames/placement/gg21/GameGG21.h"
#include "game/minigames/placement/gb17/DragGB17.h"
#include "game/minigames/placement/gb17/GB17Data.h"
#include "game/minigames/placement/gb17/GameGB17.h"

namespace kesh {

// Fills two tables side by side: RegisterType takes a class as its template argument, and
// MiniGameRegistry::Add takes a row of three strings and a ReportStyle. In each row the third
// string is the namespace and class of the type registered just above it, so
// `kesh::gg8::BottleGame` gives "gg8.BottleGame", and the second string is that namespace alone.
// The compiler checks the template argument but not the strings, so a class that is renamed or
// moved to another namespace needs its row changed by hand. A new game needs its include, a
// RegisterType for each of its types and a row.
void RegisterGameMinigamesPlacementTypes() {
    RegisterType<kesh::xs2::TilesGame>();
    // The only row whose first string starts with `Sample_`; the rows below start with `C1_`, so a
    // search for that prefix misses this one.
    MiniGameRegistry::Add({"Sample_XS2_Tiles", "xs2", "xs2.TilesGame", ReportStyle::OwnStatuses});
    // g3: slot, sliding and swap games.
    RegisterType<kesh::gg8::Bottle>();
    RegisterType<kesh::gg8::BottleGame>();
    MiniGameRegistry::Add({"C1_GG8_Bottles", "gg8", "gg8.BottleGame", ReportStyle::OwnUnlock});
    // Two games call their class PuzzleGame, one in gb8 and one in gb12. The namespace in the
    // third string is what keeps their rows apart: "gb8.PuzzleGame" here, "gb12.PuzzleGame"
    // further down.
    RegisterType<kesh::gb8::PuzzlePiece>();
    RegisterType<kesh::gb8::PuzzleGame>();
    MiniGameRegistry::Add({"C1_GB8_Jigsaw", "gb8", "gb8.PuzzleGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb23::SlidePiece>();
    RegisterType<kesh::gb23::KeyGame>();
    MiniGameRegistry::Add({"C1_GB23_Key", "gb23", "gb23.KeyGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg13::Snake>();
    RegisterType<kesh::gg13::SnakeGame>();
    MiniGameRegistry::Add({"C1_GG13_Snakes", "gg13", "gg13.SnakeGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::pencil::PencilPiece>();
    RegisterType<kesh::pencil::PencilGame>();
    MiniGameRegistry::Add({"C1_Pencil_Packing", "pencil", "pencil.PencilGame", ReportStyle::OwnUnlock});
    // g5: click, story and construction games.
    RegisterType<kesh::gb13::ClickGB13>();
    RegisterType<kesh::gb13::BgDragGB13>();
    RegisterType<kesh::gb13::AntMgrGB13>();
    RegisterType<kesh::gb13::GameGB13>();
    MiniGameRegistry::Add({"C1_GB13_Rings", "gb13", "gb13.GameGB13", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb14::ClickGB14>();
    RegisterType<kesh::gb14::FlowerGB14>();
    RegisterType<kesh::gb14::GameGB14>();
    MiniGameRegistry::Add({"C1_GB14_Flowers", "gb14", "gb14.GameGB14", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb15::ClickGB15>();
    RegisterType<kesh::gb15::BellGB15>();
    RegisterType<kesh::gb15::GameGB15>();
    MiniGameRegistry::Add({"C1_GB15_Bells", "gb15", "gb15.GameGB15", ReportStyle::OwnUnlock});
    // Five helper types come before the one game type that gets the row. Leaving one of them out
    // still compiles; it is the test mentioned at the top that finds the gap.
    RegisterType<kesh::gb19::ClickGB19>();
    RegisterType<kesh::gb19::DragGB19>();
    RegisterType<kesh::gb19::FeatherGB19>();
    RegisterType<kesh::gb19::ScissorsGB19>();
    RegisterType<kesh::gb19::SwabGB19>();
    RegisterType<kesh::gb19::GameGB19>();
    MiniGameRegistry::Add({"C1_GB19_Butterfly", "gb19", "gb19.GameGB19", ReportStyle::OwnUnlock});
    // The order in this group follows neither the alphabet nor the includes. What it keeps is that
    // BuildBlockGame comes last, right above the row that names it.
    RegisterType<kesh::gg12::Block>();
    RegisterType<kesh::gg12::LinkBlock>();
    RegisterType<kesh::gg12::BlockVine>();
    RegisterType<kesh::gg12::BlockTool>();
    RegisterType<kesh::gg12::BuildBlockGame>();
    MiniGameRegistry::Add({"C1_GG12_Blocks", "gg12", "gg12.BuildBlockGame", ReportStyle::OwnUnlock});
    // gb11 holds two games with a row each: the code wheels here and the lights further down. Both
    // rows have "gb11" as their second string, so that string alone cannot tell them apart; the
    // first and third do. GameCodeManagerGB11 calls Unlock itself when its wheels match, in line
    // with OwnUnlock.
    RegisterType<kesh::gb11::GameCodeManagerGB11>();
    MiniGameRegistry::Add({"C1_GB11_Code", "gb11", "gb11.GameCodeManagerGB11", ReportStyle::OwnUnlock});
    // The board, its piece and the tray are parts that games share, not games themselves, so they
    // are registered without a row. The gb11 lights game that follows builds on them: its ItemGB11
    // is a GridPiece and its manager works on a GridBoard.
    RegisterType<kesh::gridkit::GridBoard>();
    RegisterType<kesh::gridkit::GridPiece>();
    RegisterType<kesh::gridkit::GridTray>();
    RegisterType<kesh::gb11::ItemGB11>();
    RegisterType<kesh::gb11::LightGB11>();
    RegisterType<kesh::gb11::GameManagerGB11>();
    // GameManagerGB11 does not call Unlock when its lights are complete but CallToAdd on its
    // status form, hence OwnStatuses here and not the OwnUnlock of the other gb11 row.
    MiniGameRegistry::Add({"C1_GB11_Lights", "gb11", "gb11.GameManagerGB11", ReportStyle::OwnStatuses});
    // Registered without a row, as it is the common base of tray games: its own IsClear answers
    // false, so by itself it would never report a win.
    RegisterType<kesh::gridkit::TrayGame>();
    RegisterType<kesh::gb12::PuzzleGame>();
    MiniGameRegistry::Add({"C1_GB12_Cover", "gb12", "gb12.PuzzleGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg16::GameGG16>();
    MiniGameRegistry::Add({"C1_GG16_Shapes", "gg16", "gg16.GameGG16", ReportStyle::OwnStatuses});
    RegisterType<kesh::gb27::GB27Mgr>();
    MiniGameRegistry::Add({"C1_GB27_Targets", "gb27", "gb27.GB27Mgr", ReportStyle::OwnUnlock});
    // g4: free-drag, ordering and year-set games.
    RegisterType<kesh::gb21::SlotPiece>();
    RegisterType<kesh::gb21::SlotGame>();
    MiniGameRegistry::Add({"C1_GB21_Slots", "gb21", "gb21.SlotGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg25::GoalPiece>();
    RegisterType<kesh::gg25::GoalGame>();
    MiniGameRegistry::Add({"C1_GG25_Goal", "gg25", "gg25.GoalGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb30::SnapPiece>();
    RegisterType<kesh::gb30::SnapGame>();
    MiniGameRegistry::Add({"C1_GB30_Snap", "gb30", "gb30.SnapGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg7::Book>();
    // Shelf has no include named after it; it comes in through another header. The include list is
    // therefore no full list of the types to register, and a new type is found by its KESH_TYPE.
    RegisterType<kesh::gg7::Shelf>();
    RegisterType<kesh::gg7::BookcaseGame>();
    MiniGameRegistry::Add({"C1_GG7_Bookcase", "gg7", "gg7.BookcaseGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg27::GG27Obj>();
    RegisterType<kesh::gg27::GG27Mgr>();
    // The gb24, gg29, gg30, gg21 and gb17 rows carry ManagerUnlock as well. A row copied from one
    // of them brings the style along, so compare it with the way the new game reports.
    MiniGameRegistry::Add({"C1_GG27_Stack", "gg27", "gg27.GG27Mgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gb24::GB24Obj>();
    RegisterType<kesh::gb24::GB24Mgr>();
    MiniGameRegistry::Add({"C1_GB24_Row", "gb24", "gb24.GB24Mgr", ReportStyle::ManagerUnlock});
    // Called ClothObj and not GG29Obj, so the naming of the gg27 and gb24 pairs does not carry
    // over to this one.
    RegisterType<kesh::gg29::ClothObj>();
    RegisterType<kesh::gg29::GG29Mgr>();
    MiniGameRegistry::Add({"C1_GG29_Clothes", "gg29", "gg29.GG29Mgr", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gg30::GG30Point>();
    RegisterType<kesh::gg30::GG30Obj>();
    RegisterType<kesh::gg30::GameGG30>();
    MiniGameRegistry::Add({"C1_GG30_Pens", "gg30", "gg30.GameGG30", ReportStyle::ManagerUnlock});
    // gb6 has three games, each with a row straight after its class: CoverPosterWall,
    // NewspaperGame and InsectNoteGame. They share the second string but not the style: the poster
    // wall has OwnStatuses, the other two OwnUnlock. A further type for one of them belongs above
    // that game's class, so that the class and its row stay together.
    RegisterType<kesh::gb6::CoverPoster>();
    RegisterType<kesh::gb6::CoverPosterWall>();
    MiniGameRegistry::Add({"C1_GB6_Posters", "gb6", "gb6.CoverPosterWall", ReportStyle::OwnStatuses});
    RegisterType<kesh::gb6::NewsBoard>();
    RegisterType<kesh::gb6::NewsItem>();
    RegisterType<kesh::gb6::NewspaperGame>();
    MiniGameRegistry::Add({"C1_GB6_Newspaper", "gb6", "gb6.NewspaperGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb6::NotePlace>();
    RegisterType<kesh::gb6::NoteCard>();
    RegisterType<kesh::gb6::NotePageButton>();
    RegisterType<kesh::gb6::InsectNoteGame>();
    MiniGameRegistry::Add({"C1_GB6_Insects", "gb6", "gb6.InsectNoteGame", ReportStyle::OwnUnlock});
    // The loose-piece placement games.
    RegisterType<kesh::gg21::GG21Data>();
    RegisterType<kesh::gg21::DragGG21>();
    RegisterType<kesh::gg21::GameGG21>();
    MiniGameRegistry::Add({"C1_GG21_Boxes", "gg21", "gg21.GameGG21", ReportStyle::ManagerUnlock});
    RegisterType<kesh::gb17::GB17Data>();
    RegisterType<kesh::gb17::DragGB17>();
    RegisterType<kesh::gb17::GameGB17>();
    MiniGameRegistry::Add({"C1_GB17_Board", "gb17", "gb17.GameGB17", ReportStyle::ManagerUnlock});
}

}  // namespace kesh

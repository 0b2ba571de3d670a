// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/gg14/Gg14Pieces.h"
#include "game/minigames/skill/gg14/PotionGame.h"
#include "game/minigames/skill/gg9/Gg9Pieces.h"
#include "game/minigames/skill/gg9/InsectGame.h"
#include "game/minigames/skill/gg11/CakeGame.h"
#include "game/minigames/skill/gg11/Gg11Pieces.h"
#include "game/minigames/skill/viewers/BookViewer.h"
#include "game/minigames/skill/gg15/BrewGame.h"
#include "game/minigames/skill/gg23/CraneMgr.h"
#include "game/minigames/skill/gb31/Character.h"
#include "game/minigames/skill/gb31/LevelPieces.h"

namespace kesh {

void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});
    // s5: the animation-driven games.
    RegisterType<kesh::gg14::Potion>();
    RegisterType<kesh::gg14::Container>();
    RegisterType<kesh::gg14::GoalPanel>();
    RegisterType<kesh::gg14::Flask>();
    RegisterType<kesh::gg14::PotionGame>();
    MiniGameRegistry::Add({"C1_GG14_Potions", "gg14", "gg14.PotionGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg9::Insect>();
    RegisterType<kesh::gg9::Caterpillar>();
    RegisterType<kesh::gg9::InsectGame>();
    MiniGameRegistry::Add({"C1_GG9_Insects", "gg9", "gg9.InsectGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg11::CakeDrag>();
    RegisterType<kesh::gg11::Fruit>();
    RegisterType<kesh::gg11::PoisonousFruit>();
    RegisterType<kesh::gg11::CakeGame>();
    MiniGameRegistry::Add({"C1_GG11_Cake", "gg11", "gg11.CakeGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::viewers::BookViewer>();
    MiniGameRegistry::Add({"C1_GB26_Book", "viewers", "viewers.BookViewer", ReportStyle::Viewer});
    RegisterType<kesh::gg15::BrewGame>();
    MiniGameRegistry::Add({"C1_GG15_Brew", "gg15", "gg15.BrewGame", ReportStyle::OwnStatuses});
    RegisterType<kesh::gg23::CraneMgr>();
    RegisterType<kesh::gg23::Knob>();
    MiniGameRegistry::Add({"C1_GG23_Crane", "gg23", "gg23.CraneMgr", ReportStyle::ManagerUnlock});
    // s1: the platformer runs in a level scene of its own (LevelGB31), not in the window.
    RegisterType<kesh::gb31::Character>();
    RegisterType<kesh::gb31::Hazard>();
    RegisterType<kesh::gb31::Goal>();
    RegisterType<kesh::gb31::Entrance>();
}

}  // namespace kesh

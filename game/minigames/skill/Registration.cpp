// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/gb20/GameGB20.h"
#include "game/minigames/skill/gb20/KeyGB20.h"
#include "game/minigames/skill/gg1/Pencil.h"
#include "game/minigames/skill/gg1/PencilGame.h"
#include "game/minigames/skill/gg1/WaterGame.h"

namespace kesh {

void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});

    RegisterType<kesh::gb20::GameGB20>();
    RegisterType<kesh::gb20::KeyGB20>();
    MiniGameRegistry::Add({"C1_GB20_Keys", "gb20", "gb20.GameGB20", ReportStyle::OwnUnlock});
    RegisterType<kesh::gg1::PencilGame>();
    RegisterType<kesh::gg1::Pencil>();
    RegisterType<kesh::gg1::WaterGame>();
    MiniGameRegistry::Add({"C1_GG1_Pencils", "gg1", "gg1.PencilGame", ReportStyle::OwnUnlock});
}

}  // namespace kesh

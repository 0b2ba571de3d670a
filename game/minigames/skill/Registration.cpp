// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/gb9/GameGB9.h"
#include "game/minigames/skill/gb9/SceneControlGB9.h"
#include "game/minigames/skill/gb9/BgControlGB9.h"
#include "game/minigames/skill/gb9/CharacterControlGB9.h"
#include "game/minigames/skill/gb9/DialogControlGB9.h"
#include "game/minigames/skill/gb9/QuestionManagerGB9.h"
#include "game/minigames/skill/gb9/ChoiseButtonGB9.h"
#include "game/minigames/skill/gb9/BallGameGB9.h"
#include "game/minigames/skill/gb9/BallGameAimLineGB9.h"
#include "game/minigames/skill/gb9/BallGameLevelGB9.h"
#include "game/minigames/skill/gb9/BallDragAreaGB9.h"
#include "game/minigames/skill/gb9/BallGB9.h"
#include "game/minigames/skill/gb9/MonsterControlGB9.h"
#include "game/minigames/skill/lk/LockGame.h"

namespace kesh {

void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});
    RegisterType<kesh::gb9::GameGB9>();
    RegisterType<kesh::gb9::SceneControlGB9>();
    RegisterType<kesh::gb9::BgControlGB9>();
    RegisterType<kesh::gb9::CharacterControlGB9>();
    RegisterType<kesh::gb9::DialogControlGB9>();
    RegisterType<kesh::gb9::QuestionText>();
    RegisterType<kesh::gb9::QuestionManagerGB9>();
    RegisterType<kesh::gb9::ChoiseButtonGB9>();
    RegisterType<kesh::gb9::BallGameGB9>();
    RegisterType<kesh::gb9::BallGameAimLineGB9>();
    RegisterType<kesh::gb9::BallGameLevelGB9>();
    RegisterType<kesh::gb9::BallDragAreaGB9>();
    RegisterType<kesh::gb9::BallGB9>();
    RegisterType<kesh::gb9::MonsterControlGB9>();
    MiniGameRegistry::Add({"C1_GB9_Forest", "gb9", "gb9.GameGB9", ReportStyle::OwnUnlock});
    RegisterType<kesh::lk::LockGame>();
    MiniGameRegistry::Add({"C1_LK_WheelLock", "lk", "lk.LockGame", ReportStyle::OwnStatuses});
}

}  // namespace kesh

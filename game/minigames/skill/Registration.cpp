// Registration of the game_minigames_skill library: the types of its games and their rows in the
// mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/xs1/LightsGame.h"
#include "game/minigames/skill/drt/Dart.h"
#include "game/minigames/skill/drt/DartGamePanel.h"
#include "game/minigames/skill/drt/DartTarget.h"
#include "game/minigames/skill/drt/DartTargetPanel.h"
#include "game/minigames/skill/drt/DartThrowButton.h"
#include "game/minigames/skill/drt/DartsGameController.h"
#include "game/minigames/skill/drt/PowerSlider.h"

namespace kesh {

void RegisterGameMinigamesSkillTypes() {
    RegisterType<kesh::xs1::LightsGame>();
    MiniGameRegistry::Add({"Sample_XS1_Lights", "xs1", "xs1.LightsGame", ReportStyle::OwnUnlock});

    // Darts (drt).
    RegisterType<kesh::drt::DartTarget>();
    RegisterType<kesh::drt::Dart>();
    RegisterType<kesh::drt::DartTargetPanel>();
    RegisterType<kesh::drt::PowerSlider>();
    RegisterType<kesh::drt::DartGamePanel>();
    RegisterType<kesh::drt::DartThrowButton>();
    RegisterType<kesh::drt::DartsGameController>();
    MiniGameRegistry::Add({"C1_DRT_Darts", "drt", "drt.DartsGameController", ReportStyle::OwnUnlock});
}

}  // namespace kesh

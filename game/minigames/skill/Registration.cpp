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
#include "game/minigames/skill/gb10/GameGG10.h"
#include "game/minigames/skill/gb10/GameGG10Cake.h"
#include "game/minigames/skill/gb10/GameGG10Four.h"
#include "game/minigames/skill/gb10/GameGG10StatusCtrl.h"
#include "game/minigames/skill/gb10/GameGG10Three.h"
#include "game/minigames/skill/gb10/GameGG10Two.h"
#include "game/minigames/skill/gb10/KnobGG10.h"
#include "game/minigames/skill/gb10/SelectionGG10.h"
#include "game/minigames/skill/gb2/Darts.h"
#include "game/minigames/skill/gb2/DartsBoard.h"
#include "game/minigames/skill/gb2/DartsController.h"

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

    // Cake baking (gb10): the root is the BaseMiniGame; its fruit stage calls the root's Unlock.
    RegisterType<kesh::gb10::GameGG10>();
    RegisterType<kesh::gb10::SelectionGG10>();
    RegisterType<kesh::gb10::GameGG10StatusCtrl>();
    RegisterType<kesh::gb10::KnobGG10>();
    RegisterType<kesh::gb10::GameGG10Two>();
    RegisterType<kesh::gb10::GameGG10Three>();
    RegisterType<kesh::gb10::GameGG10Cake>();
    RegisterType<kesh::gb10::GameGG10Four>();
    MiniGameRegistry::Add({"C1_GB10_Cake", "gb10", "gb10.GameGG10", ReportStyle::OwnUnlock});

    // Dart flight along a Bezier curve (gb2): both darts on the board report with Unlock.
    RegisterType<kesh::gb2::Darts>();
    RegisterType<kesh::gb2::DartsController>();
    RegisterType<kesh::gb2::DartsBoard>();
    MiniGameRegistry::Add({"C1_GB2_Flight", "gb2", "gb2.DartsBoard", ReportStyle::OwnUnlock});
}

}  // namespace kesh

// Registration of the game_play library (game/world, game/progression, game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/screens/AlertWindow.h"
#include "game/screens/DarkModalPro.h"
#include "game/screens/FilmCurtain.h"
#include "game/screens/GlobalPostProcessing.h"
#include "game/screens/GraphicFade.h"
#include "game/screens/KeshWindowEvent.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/ScreenEffectForm.h"
#include "game/screens/UI_FormWindow.h"
#include "game/screens/UI_StaffWindow.h"
#include "game/world/SaveDataStarter.h"
#include "game/world/SetStatusForm.h"
#include "game/world/StatusParam.h"

namespace kesh {

void RegisterGamePlayTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_play")) return;
    RegisterType<kesh::SetStatusForm>();
    RegisterType<kesh::StatusParam>();
    RegisterType<kesh::StatusArgs>();
    RegisterType<kesh::SaveDataStarter>();
    RegisterType<kesh::FilmCurtain>();
    RegisterType<kesh::GraphicFade>();
    RegisterType<kesh::LoadingTip>();
    RegisterType<kesh::ScreenEffectForm>();
    RegisterType<kesh::FadeLoadEffect>();
    RegisterType<kesh::BlackenLoadEffect>();
    RegisterType<kesh::WaveLoadEffect>();
    RegisterType<kesh::MoveLoadEffect>();
    RegisterType<kesh::DarkModalPro>();
    RegisterType<kesh::UI_FormWindow>();
    RegisterType<kesh::UI_SurveyWindow>();
    RegisterType<kesh::AlertWindow>();
    RegisterType<kesh::UI_PlayTipWindow>();
    RegisterType<kesh::KeshWindowEvent>();
    RegisterType<kesh::KeshViewEvent>();
    RegisterType<kesh::UI_StaffWindow>();
    RegisterType<kesh::GlobalPostProcessing>();
}

}  // namespace kesh

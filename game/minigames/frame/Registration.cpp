// Registration of the game_minigames library: its types, its per-run state and the services it binds.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/RunState.h"
#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/BaseGameAnimation.h"
#include "game/minigames/frame/BaseMiniGame.h"
#include "game/minigames/frame/MGBackButton.h"
#include "game/minigames/frame/MGEntrance.h"
#include "game/minigames/frame/MiniGameArea.h"
#include "game/minigames/frame/MiniGameSandbox.h"
#include "game/minigames/frame/MiniGameServices.h"
#include "game/minigames/frame/ScrollNum.h"
#include "game/minigames/frame/UI_MiniGameWindow.h"
#include "game/minigames/frame/UnlockButton.h"
#include "game/minigames/views/FreeDragPiece.h"
#include "game/minigames/views/GridView.h"
#include "game/minigames/views/PieceDrag.h"
#include "game/minigames/views/ResultFlash.h"
#include "game/minigames/views/SlotView.h"
#include "game/minigames/views/WrapCode.h"

namespace kesh {

void RegisterGameMinigamesTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_minigames")) return;
    RegisterType<kesh::BaseMiniGame>();
    RegisterType<kesh::MiniGameArea>();
    RegisterType<kesh::UnlockButton>();
    RegisterType<kesh::UI_MiniGameWindow>();
    RegisterMiniGameServicesRun();
    RegisterType<kesh::BaseGameAnimation>();
    RegisterType<kesh::ScrollNum>();
    RegisterType<kesh::MGEntrance>();
    RegisterType<kesh::MGBackButton>();
    RegisterType<kesh::MiniGameSandbox>();
    RunState::Register<kesh::MiniGameSandbox::RunData>();
    // The views the games share.
    RegisterType<mgview::GridView>();
    RegisterType<mgview::PieceDrag>();
    RegisterType<mgview::SlotView>();
    RegisterType<mgview::ResultFlash>();
    RegisterType<mgview::WrapCode>();
    RegisterType<mgview::WrapCodeButton>();
    RegisterType<mgview::FreeDragPiece>();
}

}  // namespace kesh

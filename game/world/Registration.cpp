// Registration of the game_play library (game/world, game/progression, game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/progression/LanguageSkin.h"
#include "game/progression/ShowerGradualHelper.h"
#include "game/progression/TMPParserTranser.h"
#include "game/screens/CameraEffectController.h"
#include "game/screens/CircleText.h"
#include "game/screens/SmallUIBehaviours.h"
#include "game/screens/TextSymbolProcessing.h"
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
    RegisterType<kesh::TMPRichContext>();
    RegisterType<kesh::TMPRichData>();
    RegisterType<kesh::TMPParserModel>();
    RegisterType<kesh::TMPVertexMove>();
    RegisterType<kesh::LanguageSkinData>();
    RegisterType<kesh::LanguageSkin>();
    RegisterType<kesh::ShowerGradualHelper>();
    RegisterType<kesh::TextSymbolProcessing>();
    RegisterType<kesh::AutoTextSymbolProcessing>();
    RegisterType<kesh::CircleText>();
    RegisterType<kesh::CircleTextAndImage>();
    RegisterType<kesh::CircleTextMesh>();
    RegisterType<kesh::CircleTextMeshAndImage>();
    RegisterType<kesh::TouchScaleEffect>();
    RegisterType<kesh::UIClickScale>();
    RegisterType<kesh::UIAutoShakeOnActive>();
    RegisterType<kesh::DoEventWhenWindowClosing>();
    RegisterType<kesh::LanguageObjectData>();
    RegisterType<kesh::LanguageObjectActive>();
    RegisterType<kesh::AutoHideByTime>();
    RegisterType<kesh::DisplayGroup>();
    RegisterType<kesh::DisplayGroupGraphic>();
    RegisterType<kesh::DisplayTextMeshGraphic>();
    RegisterType<kesh::CloseWindowButton>();
    RegisterType<kesh::CaptionScroll>();
    RegisterType<kesh::CursorMgr>();
    RegisterType<kesh::BlurEffectController>();
    RegisterType<kesh::MirrorEffectController>();
}

}  // namespace kesh

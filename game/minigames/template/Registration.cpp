// Registration of the game_minigames_template library: the types of its games and their rows in
// the mini-game registry.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/template/NullGame.h"

namespace kesh {

void RegisterGameMinigamesTemplateTypes() {
    RegisterType<kesh::tpl::NullGame>();
    MiniGameRegistry::Add({"Tpl_Null_Game", "tpl", "tpl.NullGame", ReportStyle::OwnUnlock});
}

}  // namespace kesh

// Registration of the game_play library (game/progression and game/screens): its types.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"

namespace kesh {

void RegisterGamePlayTypes() {
    if (!TypeRegistry::Get().BeginLibrary("game_play")) return;
}

}  // namespace kesh

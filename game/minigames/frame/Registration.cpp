// Registration of the game_minigames library: its types, its per-run state and the services it binds.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

namespace kesh {

void RegisterGameMinigamesTypes() {}

}  // namespace kesh

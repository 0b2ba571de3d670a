// Registration of the game_minigames_kit library. The kit is plain C++ and registers no types.

namespace kesh {

void RegisterGameMinigamesKitTypes() {}

}  // namespace kesh

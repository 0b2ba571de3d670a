// Registration of the game_minigames_skill library: the types of its games.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

namespace kesh {

void RegisterGameMinigamesSkillTypes() {}

}  // namespace kesh

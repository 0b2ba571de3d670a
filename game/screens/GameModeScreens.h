#pragma once
// Binds the game mode's switches to the screens that show them: the film curtain and the dark
// modal's story lock, the level strip's pointer hits and the game view's group.

namespace kesh {

void BindGameModeScreens();

}  // namespace kesh

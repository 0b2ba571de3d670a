#pragma once
// The screens the game's layers below reach through WorldServices: the game mode's film curtain,
// dark modal story lock, level strip pointer hits, prop bar and game view groups, the hint views
// the UI cache drops, the window openers and the developer tool box.

namespace kesh {

// The game mode's screens alone.
void BindGameModeScreens();
// Everything the layer binds.
void BindScreenServices();

}  // namespace kesh

#pragma once
// The services the progression layer offers the world below it: the game mode (its gate over the
// framework's input paths and its story and play switches) and the achievements. Bound at the
// start of every run by the library's run state; tests that forget the bindings bind them again
// here.

namespace kesh {

// The world's game-mode gate alone.
void BindGameModeGate();
// Everything the layer binds: the framework's input gates, the game-mode gate and the achievements.
void BindProgressionServices();

}  // namespace kesh

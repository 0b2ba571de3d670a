#pragma once
// The mini-game frame's services for the layers below it: the developer unlock of the open
// mini-game window (WorldServices::MiniGames), bound at the start of every run.

namespace kesh {

void BindMiniGameServices();
// Part of the library's registration: the run state that binds the services.
void RegisterMiniGameServicesRun();

}  // namespace kesh

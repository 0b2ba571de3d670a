#pragma once
// StartFlow: the one seam where the root object hands over to the game, before its first frame
// (KeshManager::OnStart). The game installs its start here (its achievement listeners and the
// switch of the service facade's flow manager to the login flow, which installs the game's level
// manager and logs in); the framework samples install their own. With nothing installed the
// framework runs on its own and entering does nothing.

#include <functional>

namespace kesh {

class StartFlow {
public:
    static void Install(std::function<void()> enterFirstFlow);
    static bool IsInstalled();
    // Runs the installed switch; false when there is none.
    static bool Enter();
};

}  // namespace kesh

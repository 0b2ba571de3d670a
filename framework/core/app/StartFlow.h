#pragma once
// StartFlow: the root object's hand-over to the game's flow manager before the first frame.
// The flow manager belongs to the service facade; the layer that owns it installs the switch
// (for this game: change the facade's flow manager to the login flow). With nothing installed,
// entering does nothing.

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

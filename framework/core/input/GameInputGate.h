#pragma once
// GameInputGate: the game's two input gates as the framework reads them, scene clicks allowed
// (ClickableNotUI) and the game controllable (Controllable). The game installs its own checks;
// until then both allow input.

#include <functional>
#include <utility>

namespace kesh {

class GameInputGate {
public:
    using Check = std::function<bool()>;

    static bool ClickableNotUI() { return clickableNotUI ? clickableNotUI() : true; }
    static bool Controllable() { return controllable ? controllable() : true; }

    static void SetClickableNotUI(Check check) { clickableNotUI = std::move(check); }
    static void SetControllable(Check check) { controllable = std::move(check); }
    static void Internal_Reset() {
        clickableNotUI = nullptr;
        controllable = nullptr;
    }

private:
    static inline Check clickableNotUI;
    static inline Check controllable;
};

}  // namespace kesh

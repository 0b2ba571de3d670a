#pragma once
// GameInputGate: the game's two input gates as the framework reads them, scene clicks allowed
// (ClickableNotUI) and the game controllable (Controllable). The game installs its own checks;
// until then both allow input.

#include <functional>
#include <utility>

#include "engine/core/RunState.h"

namespace kesh {

class GameInputGate {
public:
    using Check = std::function<bool()>;

    static bool ClickableNotUI() { return clickableNotUI() ? clickableNotUI()() : true; }
    static bool Controllable() { return controllable() ? controllable()() : true; }

    static void SetClickableNotUI(Check check) { clickableNotUI() = std::move(check); }
    static void SetControllable(Check check) { controllable() = std::move(check); }

private:
    static Check& clickableNotUI() { return Run().clickableNotUI; }
    static Check& controllable() { return Run().controllable; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Check clickableNotUI;
        Check controllable;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

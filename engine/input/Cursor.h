#pragma once
// Cursor: the pointer cursor's visibility and lock of the run. A window run shows or hides the
// system cursor and keeps the pointer inside the window while it is locked or confined (a locked
// pointer stays usable, so windows opened in a locked mode still take clicks); a headless run only
// keeps the state.

#include "engine/core/RunState.h"

namespace kesh {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static bool visible() { return Run().visible; }
    static void visible(bool value);
    static CursorLockMode lockState() { return Run().lockState; }
    static void lockState(CursorLockMode value);

    // Each run starts shown and free.
    struct RunData {
        bool visible = true;
        CursorLockMode lockState = CursorLockMode::None;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

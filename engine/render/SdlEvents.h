#pragma once
// SdlEvents: every SDL event of the frame, pumped once per frame by the renderer's window module
// (input phase, order -100) and published here for the layers that read input.

#include <SDL.h>

#include "engine/core/Delegate.h"

namespace kesh {

class SdlEvents {
public:
    static inline Event<void(const SDL_Event&)> OnEvent;
};

}  // namespace kesh

#pragma once
// SdlEvents: every SDL event of the frame, pumped once per frame by the renderer's window module
// (input phase, order -100) and published here for the layers that read input.

#include <SDL.h>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"

namespace kesh {

class SdlEvents {
public:
    static Event<void(const SDL_Event&)>& OnEvent() { return Run().OnEvent; }

    // One run's listeners, made fresh at every engine start.
    struct RunData {
        Event<void(const SDL_Event&)> OnEvent;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

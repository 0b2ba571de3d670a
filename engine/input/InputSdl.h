#pragma once
// InputSdl: turns SDL's mouse, wheel, finger, key and text events into queued input (window
// mode). Window pixels go through the renderer's letterbox to screen pixels.

union SDL_Event;

namespace kesh {

class InputSdl {
public:
    static void Handle(const SDL_Event& event);
};

}  // namespace kesh

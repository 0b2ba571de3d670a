/*
 * Records each setting in the run's state before touching SDL, so the getters return it even while
 * video is not initialised.
 */
#include "engine/input/Cursor.h"

#include <SDL.h>

namespace kesh {

namespace {

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Falls back to the keyboard-focused window when the pointer is outside; null when neither exists.
SDL_Window* FocusedWindow() {
    if (SDL_Window* window = SDL_GetMouseFocus()) return window;
    return SDL_GetKeyboardFocus();
}

}  // namespace

void Cursor::visible(bool value) {
    Run().visible = value;
    if (HasWindow()) SDL_ShowCursor(value ? SDL_ENABLE : SDL_DISABLE);
}

void Cursor::lockState(CursorLockMode value) {
    Run().lockState = value;
    if (!HasWindow()) return;
    if (SDL_Window* window = FocusedWindow()) SDL_SetWindowGrab(window, value == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
}

}  // namespace kesh

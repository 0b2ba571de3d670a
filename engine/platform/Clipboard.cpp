/*
 * Passes text through SDL's clipboard while its video subsystem is up, and otherwise through a
 * string held in the process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace kesh {

namespace {
std::string& LocalText() {
    static std::string text;
    return text;
}

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::SetText(std::string_view text) {
    LocalText() = std::string(text);
    if (HasVideo()) SDL_SetClipboardText(LocalText().c_str());
}

std::string Clipboard::GetText() {
    if (!HasVideo()) return LocalText();
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    // SDL allocated the text, so SDL must free it.
    SDL_free(t);
    return out;
}

}  // namespace kesh

#pragma once
// Screenshot: PNG captures of the drawn frame (design size), on demand, on F12 and at the end of
// a run when the engine has a screenshot folder. Display: the render target and the window.

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace kesh {

class Screenshot {
public:
    // Writes the last drawn frame; false (and an error log) when it cannot.
    static bool Capture(const std::string& pngPath);
    // The last drawn frame's pixels, rows from the top.
    static ImageData CapturePixels();
    // Writes "<screenshotDir>/<name>.png" when a folder is configured; returns the path or empty.
    static std::string CaptureToFolder(const std::string& name);
    // How many files Capture has written this run.
    static int Count();
};

struct Resolution {
    int width = 0, height = 0;
    bool operator==(const Resolution&) const = default;
};

class Display {
public:
    // The render target: the design size, whatever the window.
    static constexpr int DesignWidth = 1920, DesignHeight = 1080;
    static int width() { return DesignWidth; }
    static int height() { return DesignHeight; }
    // Window size (the target's in a headless run) and mode.
    static Resolution windowSize();
    static bool fullScreen();
    static void SetResolution(int width, int height, bool fullScreen);
    // Window sizes offered to the player (the desktop size and common sizes that fit it).
    static std::vector<Resolution> resolutions();
    static bool hasWindow();
    // A window pixel (top-left origin) to a design pixel (lower-left origin), through the letterbox.
    static Vector2 WindowToDesign(Vector2 windowPixel);
};

}  // namespace kesh

#pragma once
// RenderDevice: the renderer's engine module. It owns SDL's video side: the window (or none when
// headless), the design-size software target every frame is rasterised into, the texture uploads
// and the event pump. Frames are built every render phase; a headless frame is rasterised only
// when something reads its pixels.

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace kesh {

struct RenderStats {
    int worldItems = 0, screenItems = 0, triangles = 0;
    std::uint64_t framesBuilt = 0, framesRasterised = 0;
};

class RenderDevice {
public:
    // Builds this frame's draw list: world renderers, then the registered sources; updates
    // renderer visibility. Called by the render phase; tests and benchmarks may call it directly.
    static void BuildFrame(DrawList& list);
    // Rasterises `list` into the software target (design size).
    static void Rasterise(const DrawList& list);
    // The pixels of the last built frame (rasterised on demand), rows from the top.
    static ImageData FramePixels();
    static const RenderStats& Stats();

private:
    friend struct EngineAccess;
    // Opens the target (and a window unless headless) outside the engine's module start.
    static bool Internal_Open(bool headless, int windowWidth, int windowHeight, bool fullScreen);
    static void Internal_Close();
    static bool Internal_IsOpen();
};

}  // namespace kesh

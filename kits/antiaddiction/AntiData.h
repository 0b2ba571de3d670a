#pragma once
// AntiData: the display data the kit is started with (orientation, design size, the caller's
// user id), and the copy the kit's widgets read while it runs.

#include <optional>
#include <string>

namespace kesh {

struct AntiData {
    bool isLandscape = true;
    float devWidth = 1920;
    float devHeight = 1080;
    std::string userId;

    // The kit's display data; none until the kit is started with it.
    static const AntiData* Current();
    static void SetCurrent(std::optional<AntiData> data);
    // The kit's orientation: landscape when it has no display data.
    static bool IsLandscape() { return Current() ? Current()->isLandscape : true; }
};

}  // namespace kesh

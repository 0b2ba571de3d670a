#pragma once
// ColorExtension: a colour to and from eight hexadecimal digits RRGGBBAA (channels x 255,
// halves rounded to even; no leading "#").

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace kesh {

class ColorExtension {
public:
    // Channels outside 0..1 are not clamped and give other lengths.
    static std::string ToHex(Color colour);
    // Needs at least eight hexadecimal digits; fewer, or other characters, give black (0, 0, 0, 0)
    // for the bytes that cannot be read.
    static Color HexToColor(std::string_view hex);
};

}  // namespace kesh

// ColorExtension: hexadecimal colour text.

#include "framework/core/util/ColorExtension.h"

#include <cstdio>

namespace kesh {

namespace {

std::string Byte(float channel) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(static_cast<int>(std::nearbyint(channel * 255))));
    return text;
}

int Digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte written at `at`, or 0 when the two characters are not hexadecimal digits.
float Channel(std::string_view hex, size_t at) {
    if (at + 1 >= hex.size()) return 0;
    int high = Digit(hex[at]), low = Digit(hex[at + 1]);
    if (high < 0 || low < 0) return 0;
    return static_cast<float>(high * 16 + low) / 255.f;
}

}  // namespace

std::string ColorExtension::ToHex(Color c) { return Byte(c.r) + Byte(c.g) + Byte(c.b) + Byte(c.a); }

Color ColorExtension::HexToColor(std::string_view hex) {
    return {Channel(hex, 0), Channel(hex, 2), Channel(hex, 4), Channel(hex, 6)};
}

}  // namespace kesh

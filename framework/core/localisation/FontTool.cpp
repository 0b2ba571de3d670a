// FontTool and TMPSpriteHelper: sprite tags.

#include "framework/core/localisation/FontTool.h"

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

namespace kesh {

namespace {

std::string Tag(int number) { return "<sprite=" + std::to_string(number) + ">"; }

// Bytes of the UTF-8 character that starts with `lead`.
size_t CharacterLength(unsigned char lead) {
    // Tested from the highest bound down, so each test needs only a lower limit. A stray
    // continuation byte counts as one character, which keeps the caller's loop moving.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string FontTool::GetSpriteNum(int value) {
    // For 42 the tags are 42 / 10 + 10 = 14 and 42 % 10 + 10 = 12. The quotient is not split
    // again, so 123 gives 22 and 13.
    if (value < -9 || value > 9) return Tag(value / 10 + 10) + Tag(value % 10 + 10);
    return Tag(value % 10 + 10);
}

// The whole value is the sprite index, without the offset of 10.
std::string FontTool::GetSpriteNum02(int value) { return Tag(value); }

std::string FontTool::GetYearSpriteNum(std::string_view year) {
    std::string sb;
    for (size_t i = 0; i < year.size();) {
        // Clamped to the bytes left, so a sequence cut off at the end cannot carry `i` past the
        // size.
        size_t length = std::min(CharacterLength(static_cast<unsigned char>(year[i])), year.size() - i);
        std::string_view character = year.substr(i, length);
        if (character == ".")
            sb += '.';
        else
            sb += "<sprite=" + std::string(character) + ">";
        i += length;
    }
    return sb;
}

std::string TMPSpriteHelper::SpriteGet(int index) {
    SpriteSheet* sheet = TextLayout::DefaultSpriteAsset();
    // Without a default asset the count is 0, so every index comes back in brackets.
    int count = sheet ? sheet->Count() : 0;
    if (index < 0 || index >= count) {
        std::string bracketed(1, '[');
        bracketed += std::to_string(index);
        return bracketed += ']';
    }
    return Tag(index);
}

std::string TMPSpriteHelper::SpriteGet(std::string_view spriteName) {
    SpriteSheet* sheet = TextLayout::DefaultSpriteAsset();
    int index = sheet ? sheet->IndexOf(spriteName) : -1;
    if (index < 0) return std::string(spriteName);
    return SpriteGet(index);
}

}  // namespace kesh

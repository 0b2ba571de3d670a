#pragma once
// FontTool: numbers and years as sprite tags of the text-mesh renderer. In GetSpriteNum the
// digits 0 to 9 are the sprites 10 to 19 of the asset; in GetYearSpriteNum they are 0 to 9.
// TMPSpriteHelper: sprite tags over the default sprite asset, by index or name.

#include <string>
#include <string_view>

namespace kesh {

class FontTool {
public:
    // "<sprite=14><sprite=12>" for 42; one tag for -9..9.
    static std::string GetSpriteNum(int value);
    static std::string GetSpriteNum02(int value);
    // A tag per character (the character itself as the number); "." is copied.
    static std::string GetYearSpriteNum(std::string_view year);
};

class TMPSpriteHelper {
public:
    // "[index]" when the default asset has no sprite of that index.
    static std::string SpriteGet(int index);
    // The name itself when the default asset has no sprite of that name.
    static std::string SpriteGet(std::string_view spriteName);
};

}  // namespace kesh

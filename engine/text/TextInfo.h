#pragma once
// The result of laying out a text: per-character quads and colours (code may move or recolour
// them before drawing), lines, links and the preferred size. Layout coordinates are points in the
// text's rectangle, x right and y up, the origin at the rectangle's pivot.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace kesh {

class Texture2D;
class Font;

enum class FontStyles : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };
inline int operator&(int a, FontStyles b) { return a & static_cast<int>(b); }

struct TextCharacterInfo {
    std::uint32_t character = 0;  // code point; for a sprite, 0xE000 + sprite index
    int index = 0;                // byte offset of the character in the source text
    int stringLength = 1;         // bytes it spans in the source
    bool isVisible = false;       // drawn (not a space, not past the visible-character limit)
    bool isSprite = false;
    int spriteIndex = -1;
    int lineNumber = 0;
    int pageNumber = 0;
    int linkIndex = -1;
    int style = 0;  // FontStyles bits
    float pointSize = 0;
    int fontIndex = 0;     // 0: the primary font, 1..: its fallbacks in order
    std::string fontName;  // the file name of the font face used
    // Quad corners: bottom-left, top-left, top-right, bottom-right.
    Vector3 vertices[4];
    Color32 colors[4];
    Vector2 uvs[4];                  // v = 0 at the top of the atlas
    Ptr<Texture2D> texture;          // glyph atlas or sprite sheet
    Color32 color;                   // the colour from the tags
    float origin = 0, xAdvance = 0;  // pen position before and after
    float baseLine = 0, ascender = 0, descender = 0;
    Vector2 topLeft() const { return vertices[1]; }
    Vector2 bottomRight() const { return vertices[3]; }
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    int visibleCharacterCount = 0;
    float width = 0;  // advance of its characters
    float ascender = 0, descender = 0, baseline = 0;
    float lineHeight = 0;
    // Ruby lines only: the span of base characters the reading sits over.
};

struct TextLinkInfo {
    std::string linkId;
    std::string linkText;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextLinkInfo> linkInfo;
    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    int lineCount() const { return static_cast<int>(lineInfo.size()); }
    int spaceCount = 0, wordCount = 0;
    // Characters drawn after the visible-character limit and overflow.
    int visibleCharacterCount = 0;
    // Size the text would take unwrapped (width) and as wrapped in its rectangle (height), in points.
    float preferredWidth = 0, preferredHeight = 0;
    float fontSizeUsed = 0;   // after auto-size
    bool overflowed = false;  // lines or characters hidden by the overflow mode
    // Text with the tags taken out (what the characters spell).
    std::string parsedText;
};

}  // namespace kesh

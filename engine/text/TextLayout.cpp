/*
 * Turns a string with rich-text tags into positioned characters, and those characters into meshes
 * to draw. A layout at one size runs in a fixed order: tags are parsed into items, items are
 * measured with the font, wrapped into lines, given baselines and written out as one character per
 * item; the ellipsis, the readings and the counts then work on that result. Item index and
 * character index are the same number until readings are appended at the end, and the spans of
 * links and readings rely on it. Auto-size repeats the whole layout at several sizes. The default
 * sprite sheet is the only changeable state kept between calls.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace kesh {

// The top bits of the lead byte give the length, its low bits start the code point, and each later
// byte adds six bits: E3 81 82 starts as 3 and ends as 0x3042. Every turn moves at least one byte,
// so the loop also ends on malformed input.
std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // A sequence cut off by the end of the string becomes U+FFFD and uses up one byte, so the
        // loop below does not read past the end.
        if (i + len > s.size()) len = 1, cp = 0xFFFD;
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Picks the shortest form that holds the value, the reverse of DecodeUtf8: 0xE9 is above 0x7F and
// below 0x800, so it becomes the two bytes C3 A9.
std::string EncodeUtf8(std::uint32_t cp) {
    std::string out;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
        out += static_cast<char>(0xC0 | (cp >> 6)), out += static_cast<char>(0x80 | (cp & 0x3F));
    else if (cp < 0x10000)
        out += static_cast<char>(0xE0 | (cp >> 12)), out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            out += static_cast<char>(0x80 | (cp & 0x3F));
    else
        out += static_cast<char>(0xF0 | (cp >> 18)), out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), out += static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

// BreakLines asks this of the next item before it allows a break, and again of the item that
// overflows when it has to cut just before it. The set holds closing brackets, quotes,
// punctuation, small kana and iteration marks.
bool TextLayout::IsNoLineStart(std::uint32_t cp) {
    static const std::u32string chars =
        U")]}>,.:;!?%'\"、。，．：；！？）」』】〕〉》〗〙〛ー々〆ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…—～・";
    return chars.find(static_cast<char32_t>(cp)) != std::u32string::npos;
}

namespace {

// Beside such a character BreakLines may end a line without a space; two neighbouring characters
// outside these ranges, as in a Latin word, get no break between them.
bool IsCjk(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}
// A newline is not a space here: it is carried by Item::lineBreak. Spaces may hang past the line's
// edge, are left out of its width at the end, stretch in justified text and are not drawn.
bool IsSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0; }

// One parsed element: a character, a sprite or a forced line break, with the style in force.
struct Item {
    std::uint32_t cp = 0;
    // Bytes in the source text. For an item made by a tag, such as a sprite, the span covers the
    // whole tag from '<' to '>'.
    int index = 0, length = 1;
    bool isSprite = false, lineBreak = false;
    int spriteIndex = -1;
    int style = 0;
    Color color;
    float size = 0;         // points
    float lineHeight = -1;  // points, -1: the font's
    int link = -1;
    // Measured.
    int face = 0;
    // Stays 0 for a line break, which Measure skips; the glyph below is then empty too, as it is
    // for a sprite.
    float advance = 0;
    GlyphMetrics glyph;
};

struct RubySpan {
    // Both ends are included. Parse drops a span with no items, so last is not before first.
    int first, last;  // items
    std::string reading;
};

struct Parsed {
    std::vector<Item> items;
    std::vector<RubySpan> rubies;
    std::vector<TextLinkInfo> links;
};

// Names are tried before ParseHtmlColor and must match the table exactly, in lower case. False
// tells Parse to treat the tag as plain text.
bool ParseColor(std::string v, Color& out) {
    static const std::map<std::string, Color> named{
        {"red", {1, 0, 0}},   {"green", {0, 1, 0}},           {"blue", {0, 0, 1}},      {"white", {1, 1, 1}},
        {"black", {0, 0, 0}}, {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.125f, 0.94f}}};
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (auto it = named.find(v); it != named.end()) {
        out = it->second;
        return true;
    }
    return ParseHtmlColor(v, out);
}

// Relative forms work from the base size, not from the enclosing tag. With a base of 20, "150%"
// and "1.5em" give 30, "+4" gives 24, "-4" gives 16 and "12" gives 12. An empty or unreadable
// value returns `current`.
float ParseSize(const std::string& v, float base, float current) {
    if (v.empty()) return current;
    char* end = nullptr;
    float n = std::strtof(v.c_str() + ((v[0] == '+' || v[0] == '-') ? 0 : 0), &end);
    if (end == v.c_str()) return current;
    std::string unit(end);
    if (unit == "%") return base * n / 100.f;
    if (unit == "em") return base * n;
    if (v[0] == '+' || v[0] == '-') return base + n;
    return n;
}

std::string Unquote(std::string v) {
    // Quotes go only as a matching pair, so a value with a quote at one end keeps it.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The value of `key="..."` (or key=...) inside a tag body, empty when absent.
std::string Attribute(const std::string& body, const std::string& key) {
    size_t p = body.find(key + "=");
    if (p == std::string::npos) return {};
    p += key.size() + 1;
    if (p < body.size() && (body[p] == '"' || body[p] == '\'')) {
        // Without a closing quote the value runs to the end of the tag. The check keeps npos out
        // of the length arithmetic.
        size_t e = body.find(body[p], p + 1);
        return body.substr(p + 1, e == std::string::npos ? std::string::npos : e - p - 1);
    }
    size_t e = body.find(' ', p);
    return body.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

// Walks the bytes once, keeping the style in force in stacks and counters, and copies that style
// into each item. A tag that is unknown or has an unusable colour is not consumed: its '<' is
// pushed as an ordinary character and the scan goes on behind it, so it shows as typed.
Parsed Parse(const std::string& text, const TextSettings& s, float baseSize) {
    Parsed out;
    // The first entry of the colour, size and line-height stacks is the default. Closing tags
    // never pop it, so back() is valid even after a surplus closing tag.
    std::vector<Color> colors{s.color};
    std::vector<float> sizes{baseSize};
    // Empty until an alpha tag opens; from then on its top replaces the alpha of whatever colour
    // is in force.
    std::vector<float> alphas;
    std::vector<float> lineHeights{-1};
    // Counters rather than flags, so that with nested bold tags the inner closing tag leaves the
    // text bold until the outer one closes.
    int bold = 0, italic = 0, underline = 0, strike = 0;
    int link = -1;
    bool noparse = false;
    std::vector<std::pair<int, std::string>> openRuby;  // item index, reading
    auto push = [&](std::uint32_t cp, int index, int len) {
        Item it;
        it.cp = cp;
        it.index = index;
        it.length = len;
        // Tags only add to the style from the settings: if that is bold already, a closing bold
        // tag does not remove it.
        it.style = s.fontStyle | (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0) | (strike ? 8 : 0);
        it.color = colors.back();
        if (!alphas.empty()) it.color.a = alphas.back();
        it.size = sizes.back();
        it.lineHeight = lineHeights.back();
        it.link = link;
        out.items.push_back(it);
    };
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '<' && s.richText) {
            // A '<' with no '>' anywhere after it is plain text.
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string body = text.substr(i + 1, close - i - 1);
                bool closing = !body.empty() && body[0] == '/';
                std::string tag = closing ? body.substr(1) : body;
                size_t eq = tag.find('=');
                size_t sp = tag.find(' ');
                // The name ends at the first '=' or space. npos is the largest value, so a tag
                // with neither is taken whole: "color=#FF0000" gives the name "color" and the
                // value "#FF0000", "b" gives "b" and an empty value.
                std::string name = tag.substr(0, std::min(eq, sp));
                std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
                std::string value = eq != std::string::npos ? Unquote(tag.substr(eq + 1)) : "";
                bool known = true;
                // Inside noparse, only its own closing tag is still recognised; the other tags
                // stay in the text.
                if (noparse) known = closing && name == "noparse";
                if (known) {
                    if (name == "noparse")
                        noparse = !closing;
                    else if (name == "b")
                        bold += closing ? (bold > 0 ? -1 : 0) : 1;
                    else if (name == "i")
                        italic += closing ? (italic > 0 ? -1 : 0) : 1;
                    else if (name == "u")
                        underline += closing ? (underline > 0 ? -1 : 0) : 1;
                    else if (name == "s")
                        strike += closing ? (strike > 0 ? -1 : 0) : 1;
                    else if (name == "color") {
                        Color col;
                        if (closing) {
                            if (colors.size() > 1) colors.pop_back();
                        } else if (ParseColor(value, col))
                            colors.push_back(col);
                        else
                            known = false;
                    } else if (name == "alpha") {
                        Color col;
                        if (closing) {
                            // Only '#' with two hex digits is accepted. They are put behind a
                            // white colour so that ParseHtmlColor can read them: "#80" becomes
                            // "#FFFFFF80", an alpha of 128/255.
                            if (!alphas.empty()) alphas.pop_back();
                        } else if (value.size() == 3 && value[0] == '#' && ParseHtmlColor("#FFFFFF" + value.substr(1), col))
                            alphas.push_back(col.a);
                        else
                            known = false;
                    } else if (name == "size") {
                        // An unreadable size pushes the current one again, so its closing tag
                        // still has an entry of its own to pop.
                        if (closing) {
                            if (sizes.size() > 1) sizes.pop_back();
                        } else
                            sizes.push_back(ParseSize(value, baseSize, sizes.back()));
                    } else if (name == "line-height") {
                        if (closing) {
                            if (lineHeights.size() > 1) lineHeights.pop_back();
                        } else
                            lineHeights.push_back(ParseSize(value, baseSize, baseSize));
                    } else if (name == "link") {
                        // Links do not nest: a new opening tag takes over from the one before, and
                        // closing leaves no link at all. The items of one link are therefore
                        // always consecutive.
                        if (closing)
                            link = -1;
                        else {
                            TextLinkInfo l;
                            l.linkId = value;
                            // An item index that is later read as a character index, which works
                            // because PlaceLines writes one character per item.
                            l.firstCharacterIndex = static_cast<int>(out.items.size());
                            out.links.push_back(l);
                            link = static_cast<int>(out.links.size()) - 1;
                        }
                    } else if (name == "br" && !closing) {
                        push('\n', static_cast<int>(i), static_cast<int>(close - i + 1));
                        out.items.back().lineBreak = true;
                    } else if (name == "sprite" && !closing) {
                        // A value that starts with a digit is the index, otherwise the name
                        // attribute is looked up in the sheet, then the index attribute is read.
                        // If none of them applies the index stays -1.
                        int index = -1;
                        if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0])))
                            index = std::atoi(value.c_str());
                        else if (std::string n = Attribute(tag, "name"); !n.empty() && s.spriteAsset)
                            index = s.spriteAsset->IndexOf(n);
                        else if (std::string n2 = Attribute(tag, "index"); !n2.empty())
                            index = std::atoi(n2.c_str());
                        // The code point cannot go below 0xE000, while spriteIndex keeps the -1,
                        // so the two can differ for an unresolved sprite.
                        push(0xE000 + static_cast<std::uint32_t>(std::max(0, index)), static_cast<int>(i), static_cast<int>(close - i + 1));
                        out.items.back().isSprite = true;
                        out.items.back().spriteIndex = index;
                    } else if (name == "r" && s.ruby) {
                        if (closing) {
                            // The innermost open reading is closed first. A closing tag without an
                            // open one is consumed and does nothing.
                            if (!openRuby.empty()) {
                                auto [first, reading] = openRuby.back();
                                openRuby.pop_back();
                                int last = static_cast<int>(out.items.size()) - 1;
                                // A reading with no base items between its tags has nothing to sit
                                // over and is dropped.
                                if (last >= first) out.rubies.push_back({first, last, reading});
                            }
                        } else
                            openRuby.push_back({static_cast<int>(out.items.size()), value});
                    } else
                        known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // The same length rule as in DecodeUtf8, applied here to cut out one character and know
        // how many bytes it spans.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        std::string one = text.substr(i, static_cast<size_t>(len));
        std::uint32_t cp = DecodeUtf8(one).front();
        // Dropping '\r' makes "\r\n" a single line break.
        if (cp != '\r') {
            push(cp, static_cast<int>(i), len);
            if (cp == '\n') out.items.back().lineBreak = true;
        }
        i += static_cast<size_t>(len);
    }
    // Counted at the end because a link may be left open until the end of the text. The position
    // of the link in the vector is the number stored in its items.
    for (auto& l : out.links) {
        int n = 0;
        for (auto& it : out.items)
            if (it.link == static_cast<int>(&l - out.links.data())) ++n;
        l.characterCount = n;
    }
    return out;
}

struct Line {
    // Both ends are included, so last = first - 1 marks an empty line. Only the final line can be
    // empty, for an empty text or one that ends in a line break.
    int first = 0, last = -1;  // items
    float width = 0, ascender = 0, descender = 0, height = 0;
    bool hasRuby = false;
};

// Must run before BreakLines, which adds up the advances set here.
void Measure(std::vector<Item>& items, Font& font, const TextSettings& s) {
    for (auto& it : items) {
        if (it.lineBreak) continue;
        if (it.isSprite) {
            Sprite* sp = s.spriteAsset ? s.spriteAsset->GetSprite(it.spriteIndex) : nullptr;
            float h = it.size;
            // A sprite is as tall as the text size and keeps its proportions: at size 20 a 64 by
            // 32 sprite advances 40. Without a usable sprite it takes a square, so the text around
            // it keeps its place.
            it.advance = sp && sp->rect.height > 0 ? h * sp->rect.width / sp->rect.height : h;
            continue;
        }
        // When no face has the character, FaceFor gives -1 and the primary face is asked for it
        // instead.
        it.face = std::max(0, font.FaceFor(it.cp));
        it.glyph = font.Glyph(it.face, it.cp, it.size, (it.style & 1) != 0);
        // Character spacing is in hundredths of the text size: 5 at size 20 adds 1 point after
        // each character.
        it.advance = it.glyph.advance + s.characterSpacing / 100.f * it.size;
    }
}

// Returns lines that cover every item once, in order and without gaps; PlaceLines depends on this
// to keep item and character indices equal. With `wrap` off, only forced breaks split. A forced
// break belongs to the line it ends.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    Line cur;
    cur.first = 0;
    float x = 0;
    int lastBreak = -1;  // item after which the line may end
    auto finish = [&](int last) {
        cur.last = last;
        lines.push_back(cur);
        cur = Line{};
        cur.first = last + 1;
    };
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Item& it = items[static_cast<size_t>(i)];
        if (it.lineBreak) {
            finish(i);
            x = 0;
            lastBreak = -1;
            continue;
        }
        bool space = IsSpace(it.cp);
        // A space never starts a new line by overflowing; it hangs past the edge instead. The last
        // condition keeps at least one item on a line, so an item wider than the box cannot cause
        // empty lines.
        if (wrap && !space && x + it.advance > maxWidth + 0.01f && i > cur.first) {
            // Without an allowed break on this line, as in one long word, the cut falls right
            // before the item that overflows.
            int breakAt = lastBreak >= cur.first ? lastBreak : i - 1;
            // Closing punctuation may not start a line: take the character before it along.
            if (breakAt == i - 1 && TextLayout::IsNoLineStart(it.cp) && i - 2 >= cur.first) breakAt = i - 2;
            finish(breakAt);
            x = 0;
            lastBreak = -1;
            // The items after the break move to the new line, so their width is counted again.
            // With five items of 10 in "ab cd" and room for 40, "d" overflows, the break falls
            // after the space, and x restarts at 10 for the "c".
            for (int k = cur.first; k < i; ++k) x += items[static_cast<size_t>(k)].advance;
        }
        x += it.advance;
        const Item* next = i + 1 < static_cast<int>(items.size()) ? &items[static_cast<size_t>(i + 1)] : nullptr;
        // A line may end after any space, or next to a CJK character or a sprite unless the
        // following character may not start a line.
        if (space)
            lastBreak = i;
        else if (next && !TextLayout::IsNoLineStart(next->cp) && (IsCjk(it.cp) || IsCjk(next->cp) || it.isSprite || next->isSprite))
            lastBreak = i;
    }
    // Closes the last line even when there are no items, so the result holds at least one line.
    finish(static_cast<int>(items.size()) - 1);
    return lines;
}

// Each value is the largest need of any item on the line, so one big character makes the whole
// line taller.
void LineMetrics(Line& line, const std::vector<Item>& items, Font& font, const TextSettings& s, float baseSize) {
    float asc = 0, desc = 0, height = 0, width = 0, trailing = 0;
    bool any = false;
    for (int i = line.first; i <= line.last; ++i) {
        const Item& it = items[static_cast<size_t>(i)];
        if (it.lineBreak) continue;
        any = true;
        // Sprites have no font metrics: they sit 0.2 of their size below the baseline and 0.8
        // above, matching the quad made in CharacterAt. At size 20 that is 4 below and 16 above.
        float a = it.isSprite ? it.size * 0.8f : font.Ascender(it.face, it.size);
        float d = it.isSprite ? -it.size * 0.2f : font.Descender(it.face, it.size);
        float h = it.lineHeight > 0 ? it.lineHeight : (it.isSprite ? it.size * 1.2f : font.LineHeight(it.face, it.size));
        asc = std::max(asc, a);
        desc = std::min(desc, d);
        height = std::max(height, h);
        width += it.advance;
        // Grows over a run of spaces and resets at the next other item, so at the end it holds
        // only the spaces that close the line. Left in the width, they would shift centred and
        // right-aligned lines.
        trailing = IsSpace(it.cp) ? trailing + it.advance : 0;
    }
    // An empty line, or one with just a line break, takes the height of the primary font at the
    // base size, so that blank lines keep their room.
    if (!any) {
        asc = font.Ascender(0, baseSize);
        desc = font.Descender(0, baseSize);
        height = font.LineHeight(0, baseSize);
    }
    line.ascender = asc;
    line.descender = desc;
    // Line spacing is in hundredths of the base size: 50 at size 20 adds 10 points to every line.
    // MeasureLines takes it off once for the last line.
    line.height = height + s.lineSpacing / 100.f * baseSize;
    line.width = width - trailing;
}

// What a layout at one size works from: the settings with their defaults filled in, the font, the
// parsed and measured items, and the box inside the margins.
struct LayoutInput {
    TextSettings s;
    Font* font = nullptr;
    Parsed parsed;
    float size = 0;
    float innerW = 0, innerH = 0;
};

LayoutInput Prepare(const std::string& text, const TextSettings& given, float size) {
    LayoutInput in;
    in.s = given;
    TextSettings& s = in.s;
    // Done before parsing, since Parse looks sprite names up in this sheet. The sheet is asked for
    // only when the text seems to contain a sprite tag.
    if (!s.spriteAsset && text.find("<sprite") != std::string::npos) s.spriteAsset = TextLayout::DefaultSpriteAsset();
    in.font = s.font ? s.font.get() : Font::Default();
    in.parsed = Parse(text, s, size);
    Measure(in.parsed.items, *in.font, s);
    in.size = size;
    // Margins are x left, y top, z right and w bottom. Margins larger than the rectangle leave a
    // size of 0, not a negative one.
    in.innerW = std::max(0.f, s.rectSize.x - s.margins.x - s.margins.z);
    in.innerH = std::max(0.f, s.rectSize.y - s.margins.y - s.margins.w);
    return in;
}

// The lines as wrapped, with their metrics, and the room a line with readings takes above it.
struct LaidLines {
    std::vector<Line> lines;
    float total = 0;  // their height, the spacing counted between lines only
    float rubyExtra = 0;
};

// Breaks and measures the lines; sets the preferred size (the widest line unwrapped, the wrapped
// lines' height).
LaidLines MeasureLines(const LayoutInput& in, TextInfo& info) {
    const TextSettings& s = in.s;
    const auto& items = in.parsed.items;
    Font& font = *in.font;
    LaidLines out;
    out.lines = BreakLines(items, in.innerW, s.wordWrapping);
    // A second pass without wrapping, needed only for the preferred width: its lines end at forced
    // breaks alone.
    std::vector<Line> unwrapped = BreakLines(items, in.innerW, false);
    for (auto& l : unwrapped) {
        LineMetrics(l, items, font, s, in.size);
        info.preferredWidth = std::max(info.preferredWidth, l.width);
    }
    info.preferredWidth += s.margins.x + s.margins.z;
    if (s.ruby && !in.parsed.rubies.empty()) out.rubyExtra = font.LineHeight(0, in.size * s.rubyScale) + s.rubyOffset;
    for (auto& l : out.lines) {
        LineMetrics(l, items, font, s, in.size);
        // A line counts as having a reading when the span starts on it. A span that wraps adds
        // room only above its first line, which is also where PlaceRubies draws the reading.
        for (auto& r : in.parsed.rubies)
            if (r.first >= l.first && r.first <= l.last) l.hasRuby = true;
        if (l.hasRuby) l.height += out.rubyExtra;
        out.total += l.height;
    }
    // Three lines of 24 with 10 of spacing add up to 102; taking off one spacing leaves 92, the
    // lines and the two gaps between them.
    if (!out.lines.empty()) out.total -= s.lineSpacing / 100.f * in.size;  // spacing sits between lines only
    info.preferredHeight = out.total + s.margins.y + s.margins.w;
    return out;
}

// The rectangle in layout space (the pivot at the origin), inside the margins.
struct Box {
    float left, top, bottom;
};

Box BoxOf(const TextSettings& s) {
    // For a 200 by 100 rectangle with its pivot in the middle and margins of 10, left is -90, top
    // is 40 and bottom is -40.
    return {-s.pivot.x * s.rectSize.x + s.margins.x, (1 - s.pivot.y) * s.rectSize.y - s.margins.y,
            -s.pivot.y * s.rectSize.y + s.margins.w};
}

// Each line's baseline, from the vertical alignment, and the first line not shown (past the line
// limit, or below the box when the overflow cuts lines); the line count when all are shown.
struct Baselines {
    std::vector<float> y;
    int hiddenFrom = 0;
};

Baselines PlaceBaselines(const LaidLines& laid, const TextSettings& s, const Box& box, float innerH) {
    const auto& lines = laid.lines;
    // With a box from 40 down to -40 and lines totalling 48, the first line starts at 40 for top,
    // 24 for middle and 8 for bottom alignment. Middle and bottom start above the box when the
    // lines are taller than it.
    float startY = box.top;
    if (s.vertical == VerticalAlignment::Middle)
        startY = box.top - (innerH - laid.total) / 2;
    else if (s.vertical == VerticalAlignment::Bottom)
        startY = box.bottom + laid.total;

    Baselines out;
    out.hiddenFrom = static_cast<int>(lines.size());
    float y = startY;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        // The room for a reading goes above the ascender, so only the base text moves down.
        float baseline = y - (l.hasRuby ? laid.rubyExtra : 0) - l.ascender;
        out.y.push_back(baseline);
        // The line limit holds in every overflow mode. The box cuts lines only for Truncate and
        // Ellipsis, with half a point of tolerance, and never the first line, so a box that is too
        // low still shows something.
        bool past = static_cast<int>(li) >= s.maxVisibleLines ||
                    ((s.overflow == TextOverflowModes::Truncate || s.overflow == TextOverflowModes::Ellipsis) &&
                     baseline + l.descender < box.bottom - 0.5f && li > 0);
        // Keeps the first hidden line only. Later baselines are still recorded, because PlaceLines
        // needs one for each line.
        if (past && out.hiddenFrom == static_cast<int>(lines.size())) out.hiddenFrom = static_cast<int>(li);
        y -= l.height;
    }
    return out;
}

// Where a line starts, and the extra advance of each of its spaces (a justified line that is not
// the last of its paragraph spreads over the whole width).
float LineStart(const LayoutInput& in, const Line& l, bool lastLine, float left, float& extraPerGap) {
    const auto& items = in.parsed.items;
    extraPerGap = 0;
    switch (in.s.horizontal) {
        case HorizontalAlignment::Center:
            return left + (in.innerW - l.width) / 2;
        case HorizontalAlignment::Right:
            return left + in.innerW - l.width;
        case HorizontalAlignment::Justified:
            // The last line is tested first: it may be empty, and its last index would then not be
            // a valid item.
            if (!lastLine && !items[static_cast<size_t>(l.last)].lineBreak) {
                int gaps = 0;
                // The final item is left out, as it is normally the space the line wrapped at. A
                // width of 170 in a box of 200 with 3 gaps gives 10 extra per space; a line
                // without gaps stays at the left.
                for (int i = l.first; i < l.last; ++i) gaps += IsSpace(items[static_cast<size_t>(i)].cp) ? 1 : 0;
                if (gaps > 0) extraPerGap = (in.innerW - l.width) / gaps;
            }
            return left;
        default:
            return left;
    }
}

// One item as a character at `x` on its line: its glyph's or sprite's quad, texture and colours.
TextCharacterInfo CharacterAt(const LayoutInput& in, const Item& it, const Line& l, int lineNumber, float baseline, float x) {
    TextCharacterInfo ch;
    ch.character = it.cp;
    ch.index = it.index;
    ch.stringLength = it.length;
    ch.isSprite = it.isSprite;
    ch.spriteIndex = it.spriteIndex;
    ch.lineNumber = lineNumber;
    ch.linkIndex = it.link;
    ch.style = it.style;
    ch.pointSize = it.size;
    ch.fontIndex = it.face;
    ch.fontName = it.isSprite ? "" : in.font->FaceName(it.face);
    ch.color = ToColor32(it.color);
    ch.origin = x;
    ch.baseLine = baseline;
    ch.ascender = baseline + l.ascender;
    ch.descender = baseline + l.descender;
    // Line breaks, missing sprites' textures and glyphs without an atlas are still recorded. For a
    // line break or such a glyph the quad stays collapsed at the pen and is not visible.
    float x0 = x, x1 = x, y0 = baseline, y1 = baseline;
    Color32 col = ch.color;
    if (it.isSprite) {
        Sprite* sp = in.s.spriteAsset ? in.s.spriteAsset->GetSprite(it.spriteIndex) : nullptr;
        x1 = x + it.advance;
        y0 = baseline - it.size * 0.2f;
        y1 = y0 + it.size;
        if (sp) {
            sp->CornerUVs(ch.uvs);
            ch.texture = sp->texture;
        }
        // A sprite keeps its own colours and takes just the alpha from the tags, so it fades with
        // the text without being tinted.
        col = {255, 255, 255, ch.color.a};
        ch.isVisible = sp != nullptr;
    } else if (!it.lineBreak && it.glyph.atlas) {
        x0 = x + it.glyph.left;
        x1 = x0 + it.glyph.width;
        y0 = baseline + it.glyph.bottom;
        y1 = y0 + it.glyph.height;
        for (int k = 0; k < 4; ++k) ch.uvs[k] = it.glyph.uv[k];
        ch.texture = Ptr<Texture2D>(it.glyph.atlas);
        ch.isVisible = !IsSpace(it.cp);
    }
    // Italic is made by moving the top corners right by a fifth of the quad's height: 2 points for
    // a quad 10 high. The advance does not change.
    float shear = (it.style & 2) ? (y1 - y0) * 0.2f : 0.f;
    ch.vertices[0] = {x0, y0, 0};
    ch.vertices[1] = {x0 + shear, y1, 0};
    ch.vertices[2] = {x1 + shear, y1, 0};
    ch.vertices[3] = {x1, y0, 0};
    for (auto& c : ch.colors) c = col;
    return ch;
}

// The characters of every line, in order, with the lines' own records.
void PlaceLines(const LayoutInput& in, const LaidLines& laid, const Box& box, const Baselines& baselines, TextInfo& info) {
    const auto& lines = laid.lines;
    const auto& items = in.parsed.items;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float baseline = baselines.y[li];
        TextLineInfo out;
        out.firstCharacterIndex = static_cast<int>(info.characterInfo.size());
        out.width = l.width;
        out.ascender = baseline + l.ascender;
        out.descender = baseline + l.descender;
        out.baseline = baseline;
        out.lineHeight = l.height;
        float extraPerGap = 0;
        float x = LineStart(in, l, li + 1 == lines.size(), box.left, extraPerGap);
        for (int i = l.first; i <= l.last; ++i) {
            const Item& it = items[static_cast<size_t>(i)];
            TextCharacterInfo ch = CharacterAt(in, it, l, static_cast<int>(li), baseline, x);
            // The stretch of a justified space goes into xAdvance too, so underlines and ruby
            // spans follow the widened gaps.
            x += it.advance + (IsSpace(it.cp) ? extraPerGap : 0);
            ch.xAdvance = x;
            int ci = static_cast<int>(info.characterInfo.size());
            // Hidden characters are appended as well, only marked, because links and readings find
            // their characters by index. The character limit counts spaces and line breaks.
            if (static_cast<int>(li) >= baselines.hiddenFrom || ci >= in.s.maxVisibleCharacters) ch.isVisible = false;
            if (IsSpace(it.cp)) ++info.spaceCount;
            info.characterInfo.push_back(ch);
            info.parsedText += it.isSprite ? std::string() : EncodeUtf8(it.cp);
        }
        out.lastCharacterIndex = static_cast<int>(info.characterInfo.size()) - 1;
        out.characterCount = out.lastCharacterIndex - out.firstCharacterIndex + 1;
        for (int k = out.firstCharacterIndex; k <= out.lastCharacterIndex; ++k)
            out.visibleCharacterCount += info.characterInfo[static_cast<size_t>(k)].isVisible ? 1 : 0;
        info.lineInfo.push_back(out);
    }
}

// The last shown line ends in "…" when lines were cut.
void EndWithEllipsis(TextInfo& info, int hiddenFrom, Font& font) {
    // Needs hiddenFrom to be at least 1, which LayoutAt checks; a line limit of 0 leaves no line
    // to end.
    TextLineInfo& last = info.lineInfo[static_cast<size_t>(hiddenFrom - 1)];
    if (last.characterCount <= 0) return;
    TextCharacterInfo& ch = info.characterInfo[static_cast<size_t>(last.lastCharacterIndex)];
    int face = std::max(0, font.FaceFor(0x2026));
    GlyphMetrics g = font.Glyph(face, 0x2026, ch.pointSize, false);
    // Without a drawable glyph for "…" the line keeps its last character and the text simply stops
    // there.
    if (!g.atlas) return;
    float x0 = ch.origin + g.left, y0 = ch.baseLine + g.bottom;
    ch.character = 0x2026;
    ch.vertices[0] = {x0, y0, 0};
    ch.vertices[1] = {x0, y0 + g.height, 0};
    ch.vertices[2] = {x0 + g.width, y0 + g.height, 0};
    ch.vertices[3] = {x0 + g.width, y0, 0};
    for (int k = 0; k < 4; ++k) ch.uvs[k] = g.uv[k];
    ch.texture = Ptr<Texture2D>(g.atlas);
    ch.isVisible = true;
}

// Readings above their base characters, appended after the text's own characters.
void PlaceRubies(const LayoutInput& in, TextInfo& info) {
    const TextSettings& s = in.s;
    Font& font = *in.font;
    for (auto& r : in.parsed.rubies) {
        if (r.first < 0 || r.first >= info.characterCount()) continue;
        int lastChar = std::min(r.last, info.characterCount() - 1);
        const TextCharacterInfo a = info.characterInfo[static_cast<size_t>(r.first)];  // a copy: readings are appended
        int line = a.lineNumber;
        float spanL = a.origin, spanR = a.xAdvance;
        // The right edge follows the span only as far as it stays on the first character's line.
        for (int k = r.first; k <= lastChar; ++k)
            if (info.characterInfo[static_cast<size_t>(k)].lineNumber == line) spanR = info.characterInfo[static_cast<size_t>(k)].xAdvance;
        float rsize = a.pointSize * s.rubyScale;
        std::vector<std::uint32_t> cps = DecodeUtf8(r.reading);
        std::vector<GlyphMetrics> gs;
        float width = 0;
        for (auto cp : cps) {
            int face = std::max(0, font.FaceFor(cp));
            gs.push_back(font.Glyph(face, cp, rsize, false));
            width += gs.back().advance;
        }
        // Centres the reading over its base: a base from 100 to 140 and a reading 30 wide give
        // 105. A reading wider than its base sticks out equally on both sides.
        float x = (spanL + spanR - width) / 2;
        // The descender is negative, so subtracting it lifts the baseline until the reading's
        // lowest part rests at the line's ascender plus the offset. With 50, an offset of 1 and a
        // descender of -3, the baseline is 54.
        float baseline = a.ascender + s.rubyOffset - font.Descender(0, rsize);
        for (size_t k = 0; k < cps.size(); ++k) {
            TextCharacterInfo ch;
            ch.character = cps[k];
            ch.index = a.index;
            ch.lineNumber = line;
            ch.pointSize = rsize;
            ch.color = a.color;
            ch.fontIndex = std::max(0, font.FaceFor(cps[k]));
            ch.fontName = font.FaceName(ch.fontIndex);
            ch.origin = x;
            ch.baseLine = baseline;
            const GlyphMetrics& g = gs[k];
            if (g.atlas) {
                float x0 = x + g.left, y0 = baseline + g.bottom;
                ch.vertices[0] = {x0, y0, 0};
                ch.vertices[1] = {x0, y0 + g.height, 0};
                ch.vertices[2] = {x0 + g.width, y0 + g.height, 0};
                ch.vertices[3] = {x0 + g.width, y0, 0};
                for (int q = 0; q < 4; ++q) ch.uvs[q] = g.uv[q];
                ch.texture = Ptr<Texture2D>(g.atlas);
                // The reading appears together with its first base character, so the
                // visible-character and line limits reach it through that one.
                ch.isVisible = info.characterInfo[static_cast<size_t>(r.first)].isVisible && !IsSpace(cps[k]);
            }
            for (auto& c : ch.colors) c = ch.color;
            x += g.advance;
            ch.xAdvance = x;
            info.characterInfo.push_back(ch);
        }
    }
}

// The visible characters and words, and the links with the text they cover.
void CountAndLink(const Parsed& parsed, TextInfo& info) {
    for (auto& c : info.characterInfo) info.visibleCharacterCount += c.isVisible ? 1 : 0;
    bool inWord = false;
    for (auto& c : info.characterInfo) {
        // A word is an unbroken run without spaces or line breaks, so a sentence written without
        // spaces counts as one.
        bool letter = !IsSpace(c.character) && c.character != '\n';
        if (letter && !inWord) ++info.wordCount;
        inWord = letter;
    }
    info.linkInfo = parsed.links;
    for (auto& l : info.linkInfo)
        for (int k = l.firstCharacterIndex; k < l.firstCharacterIndex + l.characterCount && k < info.characterCount(); ++k)
            l.linkText += EncodeUtf8(info.characterInfo[static_cast<size_t>(k)].character);
}

// The ellipsis comes before the counts so that it is counted as visible, and the readings come
// after all base characters so that they do not shift any index.
TextInfo LayoutAt(const std::string& text, const TextSettings& given, float size) {
    const LayoutInput in = Prepare(text, given, size);
    TextInfo info;
    info.fontSizeUsed = size;
    const LaidLines laid = MeasureLines(in, info);
    const Box box = BoxOf(in.s);
    const Baselines baselines = PlaceBaselines(laid, in.s, box, in.innerH);
    info.overflowed = baselines.hiddenFrom < static_cast<int>(laid.lines.size());
    PlaceLines(in, laid, box, baselines, info);
    if (in.s.overflow == TextOverflowModes::Ellipsis && info.overflowed && baselines.hiddenFrom > 0)
        EndWithEllipsis(info, baselines.hiddenFrom, *in.font);
    PlaceRubies(in, info);
    CountAndLink(in.parsed, info);
    return info;
}

// Allows 0.01 of rounding error. The height is checked with its margins against the full
// rectangle, the line widths against the space between the margins.
bool Fits(const TextInfo& info, const TextSettings& s) {
    if (info.preferredHeight > s.rectSize.y + 0.01f) return false;
    if (!s.wordWrapping && info.preferredWidth > s.rectSize.x + 0.01f) return false;
    float innerW = s.rectSize.x - s.margins.x - s.margins.z;
    for (auto& l : info.lineInfo)
        if (l.width > innerW + 0.01f) return false;  // a word longer than the line
    return true;
}
}  // namespace

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialised.
Ptr<SpriteSheet>& DefaultSprites() {
    static Ptr<SpriteSheet> sheet;
    return sheet;
}
}  // namespace

// A sheet that was set explicitly wins. Otherwise the resource is asked for on each call and null
// is returned when there is no such file, in which case sprites take up room but are not drawn.
SpriteSheet* TextLayout::DefaultSpriteAsset() {
    if (SpriteSheet* set = DefaultSprites().get()) return set;
    if (Resources::FindFile("Fonts/DefaultSprites", SpriteSheet::StaticType()).empty()) return nullptr;
    return Resources::Load<SpriteSheet>("Fonts/DefaultSprites");
}

void TextLayout::SetDefaultSpriteAsset(SpriteSheet* sheet) { DefaultSprites() = Ptr<SpriteSheet>(sheet); }

// Tries the largest size first, then halves the range between a size taken as the floor and one
// known not to fit. Each try is a full layout, at most twelve in all.
TextInfo TextLayout::Generate(const std::string& text, const TextSettings& settings) {
    if (!settings.autoSize) return LayoutAt(text, settings, settings.fontSize);
    float lo = settings.fontSizeMin, hi = std::max(settings.fontSizeMin, settings.fontSizeMax);
    TextInfo best = LayoutAt(text, settings, hi);
    if (Fits(best, settings)) return best;
    // Kept even if it does not fit, so text too long for the smallest size is still returned at
    // that size.
    best = LayoutAt(text, settings, lo);
    // After this first layout, `best` is always the layout at `lo`. From 10 to 40 the gap shrinks
    // from 30 to about 0.23 in seven steps, which ends the search.
    for (int step = 0; step < 10 && hi - lo > 0.25f; ++step) {
        float mid = (lo + hi) / 2;
        TextInfo t = LayoutAt(text, settings, mid);
        if (Fits(t, settings)) {
            lo = mid;
            best = std::move(t);
        } else {
            hi = mid;
        }
    }
    return best;
}

// Runs a complete layout, auto-size included. The height depends on the rectangle's width when
// wrapping is on.
Vector2 TextLayout::PreferredSize(const std::string& text, const TextSettings& settings) {
    TextInfo info = Generate(text, settings);
    return {info.preferredWidth, info.preferredHeight};
}

// Groups the quads by texture, one mesh for each, in the order the textures first appear.
// `toTarget` maps each corner from layout points to the caller's space.
std::vector<DrawMesh> TextLayout::BuildMeshes(const TextInfo& info, const std::function<Vector2(Vector2)>& toTarget) {
    std::vector<DrawMesh> meshes;
    for (const auto& ch : info.characterInfo) {
        if (!ch.isVisible || !ch.texture) continue;
        DrawMesh* mesh = nullptr;
        for (auto& m : meshes)
            if (m.texture.get() == ch.texture.get()) mesh = &m;
        if (!mesh) {
            meshes.emplace_back();
            mesh = &meshes.back();
            mesh->texture = ch.texture;
        }
        Vector2 pos[4];
        Color cols[4];
        for (int k = 0; k < 4; ++k) {
            pos[k] = toTarget(ch.vertices[k]);
            cols[k] = ToColor(ch.colors[k]);
        }
        mesh->AddQuad(pos, ch.uvs, cols);
    }
    // Underline and strikethrough: plain bars under or through each styled character.
    DrawMesh bars;
    for (const auto& ch : info.characterInfo) {
        // A space is never marked visible, yet it is let through here so that a line under several
        // words is not broken between them.
        if (!ch.isVisible && ch.character != ' ') continue;
        bool under = (ch.style & FontStyles::Underline) != 0, strike = (ch.style & FontStyles::Strikethrough) != 0;
        if (!under && !strike) continue;
        // Never thinner than 1 point: size 20 gives 1.2, while size 10 would give 0.6 and is
        // raised to 1.
        float thickness = std::max(1.f, ch.pointSize * 0.06f);
        Color c = ToColor(ch.color);
        for (int kind = 0; kind < 2; ++kind) {
            if ((kind == 0 && !under) || (kind == 1 && !strike)) continue;
            float y = kind == 0 ? ch.baseLine - ch.pointSize * 0.12f : ch.baseLine + ch.pointSize * 0.3f;
            // Each bar runs from the pen position before the character to the one after it, so
            // neighbouring bars on a line meet.
            Vector2 pos[4] = {toTarget({ch.origin, y - thickness / 2}), toTarget({ch.origin, y + thickness / 2}),
                              toTarget({ch.xAdvance, y + thickness / 2}), toTarget({ch.xAdvance, y - thickness / 2})};
            Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
            bars.AddQuad(pos, uv, c);
        }
    }
    // The bars have no texture and go last, behind the glyph meshes in the list.
    if (!bars.indices.empty()) meshes.push_back(std::move(bars));
    return meshes;
}

// Builds the outline from eight shifted copies of each glyph in one colour. Drawn after the text
// they would cover it. Sprites get no outline.
std::vector<DrawMesh> TextLayout::BuildOutlineMeshes(const TextInfo& info, float width, Color color,
                                                     const std::function<Vector2(Vector2)>& toTarget) {
    std::vector<DrawMesh> meshes;
    if (width <= 0) return meshes;
    // 0.7071 is about 1/√2, so the diagonal copies lie as far away as the straight ones: a width
    // of 2 gives 1.414 on each axis.
    const float d = width * 0.7071f;
    const Vector2 offsets[8] = {{width, 0}, {-width, 0}, {0, width}, {0, -width}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (const auto& ch : info.characterInfo) {
        if (!ch.isVisible || !ch.texture || ch.isSprite) continue;
        DrawMesh* mesh = nullptr;
        for (auto& m : meshes)
            if (m.texture.get() == ch.texture.get()) mesh = &m;
        if (!mesh) {
            meshes.emplace_back();
            mesh = &meshes.back();
            mesh->texture = ch.texture;
        }
        Color c = color;
        // Scaled by the character's own alpha, so the outline fades along with the text.
        c.a *= ch.colors[0].a / 255.f;
        for (Vector2 o : offsets) {
            Vector2 pos[4];
            for (int k = 0; k < 4; ++k) pos[k] = toTarget(Vector2(ch.vertices[k]) + o);
            mesh->AddQuad(pos, ch.uvs, c);
        }
    }
    return meshes;
}

}  // namespace kesh

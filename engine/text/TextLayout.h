#pragma once
// TextLayout: lays a (rich) text out in a rectangle and builds its meshes. Used by the world text
// mesh and by the UI text labels.
//
// Rich-text tags: <b> <i> <u> <s> <color=#RRGGBB[AA]|name> <alpha=#AA> <size=N|N%|+N|-N>
// <sprite=N> <sprite name="x"> <sprite index=N> <link="id"> <noparse> <line-height=N|N%> <br>,
// each closed by </tag>; in ruby mode also <r=reading>base</r> (reading drawn above its base).
// A tag that is not one of these stays as text.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/TextInfo.h"

namespace kesh {

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom, Baseline };
enum class TextOverflowModes { Overflow, Ellipsis, Truncate, Masking };

// How a text is laid out. Text components hold one and save its members as their own fields.
struct TextSettings {
    Ptr<Font> font;  // none: Font::Default()
    float fontSize = 36;
    Color color = Color::white();
    int fontStyle = 0;  // FontStyles bits
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Extra space between lines in hundredths of an em (as the content's engine counts it).
    float lineSpacing = 0;
    float characterSpacing = 0;  // hundredths of an em
    bool wordWrapping = true;
    // Rectangle size in points and its pivot; margins inside it: left, top, right, bottom.
    Vector2 rectSize{200, 50};
    Vector2 pivot{0.5f, 0.5f};
    Vector4 margins;
    bool autoSize = false;
    float fontSizeMin = 18, fontSizeMax = 72;
    TextOverflowModes overflow = TextOverflowModes::Overflow;
    bool richText = true;
    int maxVisibleCharacters = 99999;
    int maxVisibleLines = 99999;
    Ptr<SpriteSheet> spriteAsset;  // none: the default sprite asset
    // Ruby mode: <r=reading>base</r>; reading size as a fraction of the base size, and its gap.
    bool ruby = false;
    float rubyScale = 0.5f;
    float rubyOffset = 0;

    bool operator==(const TextSettings&) const = default;
};

// Inside a KESH_TYPE body of a component whose `settings` is a TextSettings: registers members
// of the settings as fields of the component, saved under the members' names;
// KESH_TEXT_SETTINGS_FIELDS(T, fontSize, color) is TextSettingsFields<T>(t, &T::settings)
// .Field("fontSize", &TextSettings::fontSize).Field("color", &TextSettings::color). A member
// saved under another key chains .Field("key", &TextSettings::member).
template <class T>
class TextSettingsFields {
public:
    TextSettingsFields(TypeBuilder<T>& t, TextSettings T::*settings) : t(t), settings(settings) {}
    template <class F>
    TextSettingsFields& Field(const char* key, F TextSettings::*member) {
        TextSettings T::*outer = settings;
        t.Info().fields.push_back(FieldInfo{
            key, [outer, member](Reflectable& r, const Json& j, ReadContext& ctx) { ReadValue(static_cast<T&>(r).*outer.*member, j, ctx); },
            [outer, member](const Reflectable& r, WriteContext& ctx) { return WriteValue(static_cast<const T&>(r).*outer.*member, ctx); }});
        return *this;
    }

private:
    TypeBuilder<T>& t;
    TextSettings T::*settings;
};
#define KESH_TEXT_SETTINGS_FIELDS(Class, ...) \
    ::kesh::TextSettingsFields<Class>(t, &Class::settings) KESH_FOR_EACH_(KESH_TEXT_SETTING_ONE_, Class, __VA_ARGS__)
#define KESH_TEXT_SETTING_ONE_(Class, member) .Field(#member, &::kesh::TextSettings::member)

class TextLayout {
public:
    // Lays `text` out; the result's characters carry their quads and colours.
    static TextInfo Generate(const std::string& text, const TextSettings& settings);
    // Preferred size of `text` (unwrapped width, wrapped height in the settings' rectangle).
    static Vector2 PreferredSize(const std::string& text, const TextSettings& settings);
    // Meshes of the visible characters (one per texture), each vertex mapped through `toTarget`
    // (layout points to world units or design pixels).
    static std::vector<DrawMesh> BuildMeshes(const TextInfo& info, const std::function<Vector2(Vector2)>& toTarget);
    // An outline `width` points wide around the visible glyphs (sprites excluded), in `color`;
    // drawn before the glyphs.
    static std::vector<DrawMesh> BuildOutlineMeshes(const TextInfo& info, float width, Color color,
                                                    const std::function<Vector2(Vector2)>& toTarget);
    // The sprite asset of texts that name none: the one set here, else the resource
    // "Fonts/DefaultSprites" (a sprite sheet) when the content has it.
    static SpriteSheet* DefaultSpriteAsset();
    static void SetDefaultSpriteAsset(SpriteSheet* sheet);
    // Characters that may not start a line (closing punctuation, Latin and CJK).
    static bool IsNoLineStart(std::uint32_t codepoint);
};

// UTF-8 helpers.
std::vector<std::uint32_t> DecodeUtf8(const std::string& text);
std::string EncodeUtf8(std::uint32_t codepoint);

}  // namespace kesh

// Names for content, in every file that reads these enums.
KESH_ENUM_NAMES(kesh::HorizontalAlignment, "Left", "Center", "Right", "Justified")
KESH_ENUM_NAMES(kesh::VerticalAlignment, "Top", "Middle", "Bottom", "Baseline")
KESH_ENUM_NAMES(kesh::TextOverflowModes, "Overflow", "Ellipsis", "Truncate", "Masking")

#pragma once
// TextMeshLabel: a text drawn in the world as a mesh, laid out by TextLayout in a rectangle of
// `rectSize` points (`pointsPerUnit` points to a world unit). Code may read and change the
// per-character vertices and colours of `textInfo` (after ForceMeshUpdate or in OnPreRenderText);
// they are drawn as changed until the text or a setting changes.
// RubyTextMeshLabel: the same, reading <r=reading>base</r> and drawing the readings above.

#include <string>

#include "engine/core/Delegate.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace kesh {

class TextMeshLabel : public Renderer {
    KESH_OBJECT(TextMeshLabel, Renderer)
public:
    std::string text;
    Ptr<Font> font;
    float fontSize = 36;
    Color color = Color::white();
    int fontStyle = 0;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    float lineSpacing = 0;
    float characterSpacing = 0;
    bool enableWordWrapping = true;
    Vector2 rectSize{400, 100};
    Vector2 pivot{0.5f, 0.5f};
    Vector4 margin;
    bool enableAutoSizing = false;
    float fontSizeMin = 18, fontSizeMax = 72;
    TextOverflowModes overflowMode = TextOverflowModes::Overflow;
    bool richText = true;
    int maxVisibleCharacters = 99999;
    int maxVisibleLines = 99999;
    Ptr<SpriteSheet> spriteAsset;
    float pointsPerUnit = 100;
    // An outline around the glyphs, in points (0: none). A material with "_Outline" set gives
    // its "_OutlineSize" and "_OutlineColor" instead.
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    void SetText(const std::string& value);
    const std::string& GetText() const { return text; }
    // Lays the text out now (when anything changed since the last layout, or always with `force`).
    void ForceMeshUpdate(bool force = true);
    // The layout of the last update; vertices and colours may be changed before drawing.
    TextInfo textInfo;
    // Called before every draw, after any layout; handlers may change `textInfo`.
    Event<void(TextMeshLabel&)> OnPreRenderText;
    float preferredWidth();
    float preferredHeight();
    // Marks the layout stale (call after changing a field directly).
    void SetAllDirty() { dirty = true; }

    Bounds bounds() const override;
    void BuildDraw(RenderContext& ctx) override;

    // Layout points to world space.
    Vector3 PointToWorld(Vector2 point) const;

protected:
    virtual TextSettings Settings() const;

private:
    bool dirty = true;
    std::string laidOut;  // the settings and text of the last layout
    std::string Signature() const;
};

class RubyTextMeshLabel : public TextMeshLabel {
    KESH_OBJECT(RubyTextMeshLabel, TextMeshLabel)
public:
    float rubyScale = 0.5f;
    float rubyTopOffset = 0;

protected:
    TextSettings Settings() const override;
};

}  // namespace kesh

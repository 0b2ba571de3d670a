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
    TextMeshLabel() { settings.rectSize = {400, 100}; }

    std::string text;
    // How the text is laid out; its members are saved as the label's own fields ("fontSize",
    // "horizontalAlignment", "margin", ...).
    TextSettings settings;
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

private:
    bool dirty = true;
    // The text and settings of the last layout, and the font and sprite sheet it used: one
    // destroyed since reads as none in both settings.
    std::string laidOutText;
    TextSettings laidOutSettings;
    const Font* laidOutFont = nullptr;
    const SpriteSheet* laidOutSprites = nullptr;
    bool LaidOut() const;
};

// Reads <r=reading>base</r>: the settings' ruby members are saved as "rubyScale" and
// "rubyTopOffset".
class RubyTextMeshLabel : public TextMeshLabel {
    KESH_OBJECT(RubyTextMeshLabel, TextMeshLabel)
public:
    RubyTextMeshLabel() { settings.ruby = true; }
};

}  // namespace kesh

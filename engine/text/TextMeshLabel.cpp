/*
 * Keeps a text's layout cached and turns it into world-space meshes at draw time. Measuring and
 * drawing both go through ForceMeshUpdate(false), which lays out again only when the text, a
 * setting, the font or the sprite sheet differs from the last layout's snapshot. Drawing then lets
 * handlers edit the cached characters before their meshes are built.
 */
#include "engine/text/TextMeshLabel.h"

#include "engine/core/GameObject.h"

KESH_TYPE(kesh::TextMeshLabel) {
    using L = kesh::TextMeshLabel;
    using S = kesh::TextSettings;
    KESH_FIELDS(L, text);
    KESH_TEXT_SETTINGS_FIELDS(L, font, fontSize, color, fontStyle)
        .Field("horizontalAlignment", &S::horizontal)
        .Field("verticalAlignment", &S::vertical);
    KESH_TEXT_SETTINGS_FIELDS(L, lineSpacing, characterSpacing).Field("enableWordWrapping", &S::wordWrapping);
    KESH_TEXT_SETTINGS_FIELDS(L, rectSize, pivot).Field("margin", &S::margins).Field("enableAutoSizing", &S::autoSize);
    KESH_TEXT_SETTINGS_FIELDS(L, fontSizeMin, fontSizeMax).Field("overflowMode", &S::overflow);
    KESH_TEXT_SETTINGS_FIELDS(L, richText, maxVisibleCharacters, maxVisibleLines, spriteAsset);
    KESH_FIELDS(L, pointsPerUnit, outlineWidth, outlineColor);
    t.Method("ForceMeshUpdate", &L::ForceMeshUpdate);
}

KESH_TYPE(kesh::RubyTextMeshLabel) {
    KESH_TEXT_SETTINGS_FIELDS(kesh::RubyTextMeshLabel, rubyScale).Field("rubyTopOffset", &kesh::TextSettings::rubyOffset);
}

namespace kesh {

void TextMeshLabel::SetText(const std::string& value) {
    // An equal text keeps the current layout, and with it any edits made to `textInfo`.
    if (value == text) return;
    text = value;
    dirty = true;
}

bool TextMeshLabel::LaidOut() const {
    // The fields are public, so comparing with the snapshot catches direct writes that left
    // `dirty` unset.
    return !dirty && text == laidOutText && settings == laidOutSettings && settings.font.get() == laidOutFont &&
           settings.spriteAsset.get() == laidOutSprites;
}

void TextMeshLabel::ForceMeshUpdate(bool force) {
    if (!force && LaidOut()) return;
    // Replaces `textInfo` whole, so a forced update drops edits to its characters.
    textInfo = TextLayout::Generate(text, settings);
    laidOutText = text;
    laidOutSettings = settings;
    laidOutFont = settings.font.get();
    laidOutSprites = settings.spriteAsset.get();
    dirty = false;
}

float TextMeshLabel::preferredWidth() {
    ForceMeshUpdate(false);
    return textInfo.preferredWidth;
}

float TextMeshLabel::preferredHeight() {
    ForceMeshUpdate(false);
    return textInfo.preferredHeight;
}

Vector3 TextMeshLabel::PointToWorld(Vector2 p) const {
    // A zero or negative scale falls back to 100 points per unit, here and in BuildDraw.
    float k = pointsPerUnit > 0 ? 1.f / pointsPerUnit : 0.01f;
    return transform()->TransformPoint(Vector3{p.x * k, p.y * k, 0});
}

Bounds TextMeshLabel::bounds() const {
    Bounds b;
    Vector2 rectSize = settings.rectSize;
    Vector2 lo{-settings.pivot.x * rectSize.x, -settings.pivot.y * rectSize.y};
    Vector3 a = PointToWorld(lo), c = PointToWorld(lo + rectSize);
    b.SetMinMax(a, a);
    // All four corners go in, as a rotated transform can make any of them outermost. With 400 x
    // 100 points, a centred pivot and 100 points per unit, they lie at x = ±2, y = ±0.5 before the
    // transform.
    b.Encapsulate(c);
    b.Encapsulate(PointToWorld({lo.x, lo.y + rectSize.y}));
    b.Encapsulate(PointToWorld({lo.x + rectSize.x, lo.y}));
    return b;
}

void TextMeshLabel::BuildDraw(RenderContext& ctx) {
    ForceMeshUpdate(false);
    OnPreRenderText.Invoke(*this);
    // Read after the handlers, so a transform they move is drawn at its new place.
    Matrix4x4 m = transform()->localToWorldMatrix();
    float k = pointsPerUnit > 0 ? 1.f / pointsPerUnit : 0.01f;
    auto toWorld = [&](Vector2 p) -> Vector2 { return m.MultiplyPoint({p.x * k, p.y * k, 0}); };
    MaterialEffects fx = ResolveEffects(sharedMaterial.get(), &PropertyBlock());
    float width = fx.outline ? fx.outlineSize : outlineWidth;
    Color outline = fx.outline ? fx.outlineColor : outlineColor;
    for (auto& mesh : TextLayout::BuildOutlineMeshes(textInfo, width, outline, toWorld)) ctx.Submit(*this, std::move(mesh), false);
    for (auto& mesh : TextLayout::BuildMeshes(textInfo, toWorld)) ctx.Submit(*this, std::move(mesh), false);
}

}  // namespace kesh

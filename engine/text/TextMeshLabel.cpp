#include "engine/text/TextMeshLabel.h"

#include <sstream>

#include "engine/core/GameObject.h"


KESH_TYPE(kesh::TextMeshLabel) {
    using L = kesh::TextMeshLabel;
    KESH_FIELDS(L, text, font, fontSize, color, fontStyle, horizontalAlignment, verticalAlignment, lineSpacing, characterSpacing,
                enableWordWrapping, rectSize, pivot, margin, enableAutoSizing, fontSizeMin, fontSizeMax, overflowMode, richText,
                maxVisibleCharacters, maxVisibleLines, spriteAsset, pointsPerUnit, outlineWidth, outlineColor);
    t.Method("ForceMeshUpdate", &L::ForceMeshUpdate);
}

KESH_TYPE(kesh::RubyTextMeshLabel) { KESH_FIELDS(kesh::RubyTextMeshLabel, rubyScale, rubyTopOffset); }

namespace kesh {

TextSettings TextMeshLabel::Settings() const {
    TextSettings s;
    s.font = font.get();
    s.fontSize = fontSize;
    s.color = color;
    s.fontStyle = fontStyle;
    s.horizontal = horizontalAlignment;
    s.vertical = verticalAlignment;
    s.lineSpacing = lineSpacing;
    s.characterSpacing = characterSpacing;
    s.wordWrapping = enableWordWrapping;
    s.rectSize = rectSize;
    s.pivot = pivot;
    s.margins = margin;
    s.autoSize = enableAutoSizing;
    s.fontSizeMin = fontSizeMin;
    s.fontSizeMax = fontSizeMax;
    s.overflow = overflowMode;
    s.richText = richText;
    s.maxVisibleCharacters = maxVisibleCharacters;
    s.maxVisibleLines = maxVisibleLines;
    s.spriteAsset = spriteAsset.get();
    return s;
}

TextSettings RubyTextMeshLabel::Settings() const {
    TextSettings s = TextMeshLabel::Settings();
    s.ruby = true;
    s.rubyScale = rubyScale;
    s.rubyOffset = rubyTopOffset;
    return s;
}

std::string TextMeshLabel::Signature() const {
    TextSettings s = Settings();
    std::ostringstream o;
    o << text << '\x1f' << s.font << ' ' << s.fontSize << ' ' << s.color.r << ' ' << s.color.g << ' ' << s.color.b << ' ' << s.color.a
      << ' ' << s.fontStyle << ' ' << static_cast<int>(s.horizontal) << ' ' << static_cast<int>(s.vertical) << ' ' << s.lineSpacing << ' '
      << s.characterSpacing << ' ' << s.wordWrapping << ' ' << s.rectSize.x << ' ' << s.rectSize.y << ' ' << s.pivot.x << ' ' << s.pivot.y
      << ' ' << s.margins.x << ' ' << s.margins.y << ' ' << s.margins.z << ' ' << s.margins.w << ' ' << s.autoSize << ' ' << s.fontSizeMin
      << ' ' << s.fontSizeMax << ' ' << static_cast<int>(s.overflow) << ' ' << s.richText << ' ' << s.maxVisibleCharacters << ' '
      << s.maxVisibleLines << ' ' << s.spriteAsset << ' ' << s.ruby << ' ' << s.rubyScale << ' ' << s.rubyOffset;
    return o.str();
}

void TextMeshLabel::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    dirty = true;
}

void TextMeshLabel::ForceMeshUpdate(bool force) {
    std::string sig = Signature();
    if (!force && !dirty && sig == laidOut) return;
    textInfo = TextLayout::Generate(text, Settings());
    laidOut = std::move(sig);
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
    float k = pointsPerUnit > 0 ? 1.f / pointsPerUnit : 0.01f;
    return transform()->TransformPoint(Vector3{p.x * k, p.y * k, 0});
}

Bounds TextMeshLabel::bounds() const {
    Bounds b;
    Vector2 lo{-pivot.x * rectSize.x, -pivot.y * rectSize.y};
    Vector3 a = PointToWorld(lo), c = PointToWorld(lo + rectSize);
    b.SetMinMax(a, a);
    b.Encapsulate(c);
    b.Encapsulate(PointToWorld({lo.x, lo.y + rectSize.y}));
    b.Encapsulate(PointToWorld({lo.x + rectSize.x, lo.y}));
    return b;
}

void TextMeshLabel::BuildDraw(RenderContext& ctx) {
    ForceMeshUpdate(false);
    OnPreRenderText.Invoke(*this);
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

/*
 * Lays a label's text out in its rectangle and turns the result into one mesh per glyph texture.
 * The two concrete labels differ in Settings and AppendMeshInputs; measuring, link lookup and mesh
 * building all start from Settings, so they agree on the same layout. AppendMeshInputs puts fields
 * that shape the mesh into a key, which means a new layout field has to reach Settings, the key
 * and the field list at the bottom.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransformUtility.h"

namespace kesh {
namespace {

// Reads the anchor as a cell of a three-by-three grid, row by row from the top left: 5 gives
// column 2 and row 1, so Right and Middle. The enum has to keep that order and stay within 0 to 8,
// the range both tables cover.
void ApplyAnchor(TextSettings& s, TextAnchor a) {
    int i = static_cast<int>(a);
    static const HorizontalAlignment h[3] = {HorizontalAlignment::Left, HorizontalAlignment::Center, HorizontalAlignment::Right};
    static const VerticalAlignment v[3] = {VerticalAlignment::Top, VerticalAlignment::Middle, VerticalAlignment::Bottom};
    s.horizontal = h[i % 3];
    s.vertical = v[i / 3];
}

}  // namespace

void LabelGraphic::SetText(const std::string& value) {
    if (text == value) return;
    text = value;
    SetAllDirty();
}

float LabelGraphic::preferredWidth() const { return TextLayout::PreferredSize(text, Settings()).x; }
float LabelGraphic::preferredHeight() const { return TextLayout::PreferredSize(text, Settings()).y; }

TextInfo LabelGraphic::GenerateTextInfo() const { return TextLayout::Generate(text, Settings()); }

int LabelGraphic::FindLinkAt(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    Vector2 local;
    // The null test comes first because the conversion needs the rectangle, and local holds a
    // usable point only after the conversion succeeds.
    if (!rect || text.empty() || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return -1;
    const TextInfo info = GenerateTextInfo();
    for (size_t link = 0; link < info.linkInfo.size(); ++link) {
        const TextLinkInfo& span = info.linkInfo[link];
        // Link spans are cut to the characters laid out: a span from 8 with 5 characters in a
        // 10-character layout ends at 10, not 13.
        const int end = std::min(span.firstCharacterIndex + span.characterCount, info.characterCount());
        for (int i = std::max(0, span.firstCharacterIndex); i < end; ++i) {
            const TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            // Corners: bottom-left, top-left, top-right, bottom-right.
            if (local.x >= c.vertices[0].x && local.x <= c.vertices[2].x && local.y >= c.vertices[0].y && local.y <= c.vertices[2].y)
                return static_cast<int>(link);
        }
    }
    return -1;
}

std::vector<LabelGraphic::Mesh> LabelGraphic::BuildTextMeshes() {
    std::vector<Mesh> out;
    if (!rectTransform() || text.empty()) return out;
    TextInfo info = TextLayout::Generate(text, Settings());
    // The identity mapping keeps the vertices in the rectangle's local space; the world transform
    // is applied when the canvas is drawn.
    for (const DrawMesh& dm : TextLayout::BuildMeshes(info, [](Vector2 p) { return p; })) {
        Mesh m;
        m.texture = dm.texture.get();
        for (const DrawVertex& v : dm.vertices) m.vh.AddVert({v.position.x, v.position.y, 0}, v.color, v.uv);
        m.vh.indices = dm.indices;
        // Modifiers run once per texture mesh, in component order, each working on what the one
        // before it left. One that is not a Behaviour has no enabled flag to test and runs
        // regardless.
        for (const auto& c : gameObject()->Components()) {
            auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (modifier && (!b || b->enabled())) modifier->ModifyMesh(m.vh);
        }
        out.push_back(std::move(m));
    }
    return out;
}

bool LabelGraphic::AppendMeshInputs(MeshKey& key) const {
    key.Add(text);
    key.Add(font.get());
    key.Add(alignment);
    return false;
}

void LabelGraphic::BuildMeshes(std::vector<GraphicMesh>& out) {
    out.clear();
    for (Mesh& m : BuildTextMeshes()) out.push_back({std::move(m.vh), Ptr<Texture2D>(m.texture)});
}

void LabelGraphic::OnPopulateMesh(VertexHelper& vh) {
    // Labels draw through BuildTextMeshes; the single mesh holds the first texture's glyphs.
    auto meshes = BuildTextMeshes();
    if (!meshes.empty()) vh = meshes.front().vh;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font;
    s.fontSize = static_cast<float>(fontSize);
    s.color = DrawColor();
    s.fontStyle = fontStyle;
    // Converts a multiplier into extra percent: 1 gives 0, 1.5 gives 50 and 0.8 gives -20.
    s.lineSpacing = (lineSpacing - 1) * 100;
    s.wordWrapping = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.richText = supportRichText;
    s.autoSize = resizeTextForBestFit;
    s.fontSizeMin = static_cast<float>(resizeTextMinSize);
    s.fontSizeMax = static_cast<float>(resizeTextMaxSize);
    s.overflow = verticalOverflow == VerticalWrapMode::Truncate ? TextOverflowModes::Truncate : TextOverflowModes::Overflow;
    if (auto* rt = rectTransform()) {
        s.rectSize = rt->rect().size();
        s.pivot = rt->pivot;
    }
    ApplyAnchor(s, alignment);
    return s;
}

bool Text::AppendMeshInputs(MeshKey& key) const {
    LabelGraphic::AppendMeshInputs(key);
    key.Add(fontSize);
    key.Add(fontStyle);
    key.Add(lineSpacing);
    key.Add(supportRichText);
    key.Add(horizontalOverflow);
    key.Add(verticalOverflow);
    key.Add(resizeTextForBestFit);
    key.Add(resizeTextMinSize);
    key.Add(resizeTextMaxSize);
    // True for exactly this class: a subclass may lay out by further fields the key does not hold,
    // so it gets false until it overrides this.
    return &GetType() == &Text::StaticType();
}

bool TextMeshLabelUI::AppendMeshInputs(MeshKey& key) const {
    LabelGraphic::AppendMeshInputs(key);
    const TextSettings& s = settings;
    key.Add(s.fontSize);
    key.Add(s.fontStyle);
    key.Add(s.lineSpacing);
    key.Add(s.characterSpacing);
    key.Add(s.wordWrapping);
    key.Add(s.margins);
    key.Add(s.autoSize);
    key.Add(s.fontSizeMin);
    key.Add(s.fontSizeMax);
    key.Add(s.richText);
    key.Add(s.maxVisibleCharacters);
    key.Add(s.spriteAsset.get());
    return &GetType() == &TextMeshLabelUI::StaticType();
}

TextSettings TextMeshLabelUI::Settings() const {
    // A copy, so that the font, colour, rectangle and alignment set below replace those in
    // settings without changing the saved field.
    TextSettings s = settings;
    s.font = font;
    s.color = DrawColor();
    if (auto* rt = rectTransform()) {
        s.rectSize = rt->rect().size();
        s.pivot = rt->pivot;
    }
    ApplyAnchor(s, alignment);
    return s;
}

}  // namespace kesh

KESH_TYPE(kesh::LabelGraphic) {
    KESH_FIELDS(kesh::LabelGraphic, text, font, alignment);
    t.Method("SetText", &kesh::LabelGraphic::SetText);
}
KESH_TYPE(kesh::Text) {
    KESH_FIELDS(kesh::Text, fontSize, fontStyle, lineSpacing, supportRichText, horizontalOverflow, verticalOverflow, resizeTextForBestFit,
                resizeTextMinSize, resizeTextMaxSize);
}
KESH_TYPE(kesh::TextMeshLabelUI) {
    using S = kesh::TextSettings;
    // The three quoted names below are the ones used in content and differ from the members they
    // fill, so renaming one would lose saved values.
    KESH_TEXT_SETTINGS_FIELDS(kesh::TextMeshLabelUI, fontSize, fontStyle, lineSpacing, characterSpacing)
        .Field("enableWordWrapping", &S::wordWrapping)
        .Field("margin", &S::margins)
        .Field("enableAutoSizing", &S::autoSize);
    KESH_TEXT_SETTINGS_FIELDS(kesh::TextMeshLabelUI, fontSizeMin, fontSizeMax, richText, maxVisibleCharacters, spriteAsset);
}

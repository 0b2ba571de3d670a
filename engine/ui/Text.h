#pragma once
// UI labels over the text engine: Text (the classic label: font size in points, a line-spacing
// multiplier, wrap or overflow) and TextMeshLabelUI (the text-mesh label with rich text, sprite
// tags, character spacing and auto sizing). Both lay out in their rectangle and report their
// preferred size to layout.

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace kesh {

// A graphic built from laid-out text: one mesh per glyph texture.
class LabelGraphic : public MaskableGraphic {
    KESH_OBJECT(LabelGraphic, MaskableGraphic)
public:
    std::string text;
    Ptr<Font> font;
    TextAnchor alignment = TextAnchor::UpperLeft;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The layout of the current text in its rectangle (lines, characters), as it is drawn.
    TextInfo GenerateTextInfo() const;
    // The index in the layout's link list of the link whose characters hold the screen point; -1
    // off every link.
    int FindLinkAt(Vector2 screenPoint) const;

    struct Mesh {
        VertexHelper vh;
        Texture2D* texture = nullptr;
    };
    // The label's meshes in its rectangle's local space, after mesh modifiers.
    std::vector<Mesh> BuildTextMeshes();

protected:
    virtual TextSettings Settings() const = 0;
    void OnPopulateMesh(VertexHelper& vh) override;
    bool AppendMeshInputs(MeshKey& key) const override;
    void BuildMeshes(std::vector<GraphicMesh>& out) override;
};

class Text : public LabelGraphic {
    KESH_OBJECT(Text, LabelGraphic)
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    int fontSize = 14;
    int fontStyle = 0;      // FontStyles bits
    float lineSpacing = 1;  // multiplier of the normal line height
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;

protected:
    TextSettings Settings() const override;
    bool AppendMeshInputs(MeshKey& key) const override;
};

class TextMeshLabelUI : public LabelGraphic {
    KESH_OBJECT(TextMeshLabelUI, LabelGraphic)
public:
    // How the text is laid out, saved as the label's own fields ("fontSize", "margin", ...); the
    // font, colour, alignment and rectangle come from the graphic and its rectangle.
    TextSettings settings;

protected:
    TextSettings Settings() const override;
    bool AppendMeshInputs(MeshKey& key) const override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::Text::HorizontalWrapMode, "Wrap", "Overflow")
KESH_ENUM_NAMES(kesh::Text::VerticalWrapMode, "Truncate", "Overflow")

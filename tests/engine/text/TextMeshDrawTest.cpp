/*
 * Draws labels into an image and counts bright or red pixels where the layout says each character
 * should be. A test makes a camera and a label, renders a frame, then reads the label's laid-out
 * characters and turns their corners into image boxes. The order matters, since the characters are
 * filled in by the layout done for the frame, or earlier by a forced update. Pixel counts are
 * compared with loose thresholds, so the checks hold without matching exact glyph shapes.
 */
#include "engine/text/TextMeshLabel.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
// Pixels brighter than `level` in a design-pixel box.
int Ink(const ImageData& img, Rect box, int level = 100) {
    // One channel above the level is enough, so coloured text counts as well as white. The far
    // edges of the box are left out, and fractions are cut off.
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
            Color32 c = RenderTest::At(img, x, y);
            if (c.r > level || c.g > level || c.b > level) ++n;
        }
    return n;
}
// Red must be strong and the other two channels weak, which leaves out white text and a white
// background.
int RedInk(const ImageData& img, Rect box) {
    int n = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
            Color32 c = RenderTest::At(img, x, y);
            if (c.r > 150 && c.g < 60 && c.b < 60) ++n;
        }
    return n;
}
}  // namespace

class TextMeshDraw : public RenderTest {
protected:
    // A left-aligned label whose rectangle's top-left corner is at the screen centre.
    TextMeshLabel* Label(const std::string& text) {
        // The object stays at the origin, and the pivot puts the rectangle's top-left corner
        // there, so text runs right and down from the centre.
        GameObject* go = GameObject::Create("label");
        auto* label = go->AddComponent<TextMeshLabel>();
        label->text = text;
        label->settings.fontSize = 40;
        label->settings.rectSize = {800, 100};
        label->settings.pivot = {0, 1};
        return label;
    }
    static constexpr float CX = 960, CY = 540;
    // The design-pixel box of a character's quad.
    static Rect Quad(const TextCharacterInfo& c) {
        // Corners 0 and 2 are opposite ones, relative to the label. A quad from (10, -30) to (30,
        // -5) becomes x 970 to 990 and y 510 to 535. This holds only while the label stays at the
        // origin.
        return Rect::MinMax(CX + c.vertices[0].x, CY + c.vertices[0].y, CX + c.vertices[2].x, CY + c.vertices[2].y);
    }
};

TEST_F(TextMeshDraw, ColourTagTintsOnlyItsSpan) {
    MakeCamera();
    auto* label = Label("ab<color=#FF0000>red</color>cd");
    ImageData img = Frame();
    const TextInfo& info = label->textInfo;
    ASSERT_EQ(info.characterCount(), 7);
    // The tags take no index, so the red letters are 2 to 4, between ab and cd.
    for (int i = 0; i < 7; ++i) {
        Rect q = Quad(info.characterInfo[static_cast<size_t>(i)]);
        bool inSpan = i >= 2 && i <= 4;
        EXPECT_GT(Ink(img, q), 20) << i;
        EXPECT_EQ(RedInk(img, q) > 10, inSpan) << i;
    }
}

TEST_F(TextMeshDraw, UnderlineAndStrikethroughDrawBars) {
    MakeCamera();
    auto* label = Label("<u>ab</u> cd <s>ef</s>");
    ImageData img = Frame();
    const auto& chars = label->textInfo.characterInfo;
    // The strip is two pixels high and as wide as the character's advance, so it catches a bar and
    // little else.
    auto barInk = [&](const TextCharacterInfo& c, float y) {
        return Ink(img, Rect::MinMax(CX + c.origin, CY + y - 1, CX + c.xAdvance, CY + y + 1));
    };
    // At size 40 the underline is looked for 4.8 below the baseline and the strike 12 above it.
    // The letter c has nothing below the baseline, so ink there could only come from a bar.
    const float under = chars[0].baseLine - 40 * 0.12f, through = chars[0].baseLine + 40 * 0.3f;
    EXPECT_GT(barInk(chars[0], under), 20);    // "a" underlined below the baseline
    EXPECT_EQ(barInk(chars[3], under), 0);     // "c" is not
    EXPECT_GT(barInk(chars[6], through), 20);  // "e" struck through
}

TEST_F(TextMeshDraw, OutlineFromFieldsOrMaterialSurroundsGlyphs) {
    MakeCamera(Color::white());
    auto* label = Label("l");  // a vertical stroke: the outline shows left and right of it
    label->settings.color = Color(0, 0, 0);
    label->settings.fontSize = 80;
    // The box reaches 6 pixels past the quad on both sides, leaving room for an outline of 3. The
    // frame passed in is rendered before the body reads the characters.
    auto redBeside = [&](const ImageData& img) {
        const auto& c = label->textInfo.characterInfo[0];
        Rect q = Quad(c);
        return RedInk(img, Rect::MinMax(q.x - 6, q.y, q.xMax() + 6, q.yMax()));
    };
    EXPECT_EQ(redBeside(Frame()), 0);
    label->outlineWidth = 3;
    label->outlineColor = Color(1, 0, 0);
    EXPECT_GT(redBeside(Frame()), 40);
    // The label's own outline is switched off first, so red in the last frame can only come from
    // the material.
    label->outlineWidth = 0;
    Material mat;
    mat.SetFloat("_Outline", 1);
    mat.SetFloat("_OutlineSize", 3);
    mat.SetColor("_OutlineColor", Color(1, 0, 0));
    label->SetMaterial(&mat);
    EXPECT_GT(redBeside(Frame()), 40);
}

TEST_F(TextMeshDraw, ChineseAndEnglishBothDraw) {
    MakeCamera();
    auto* label = Label("Hello 你好");
    ImageData img = Frame();
    for (int i : {0, 6, 7}) {
        const auto& c = label->textInfo.characterInfo[static_cast<size_t>(i)];
        EXPECT_GT(Ink(img, Quad(c)), 30) << i << " " << c.fontName;
    }
    // This patch lies left of the label, where nothing is drawn; it shows that the background
    // itself does not count as ink.
    EXPECT_EQ(Ink(img, {CX - 200, CY - 200, 100, 100}), 0);
}

TEST_F(TextMeshDraw, TenOfTwentyVisibleCharactersShowTen) {
    MakeCamera();
    auto* label = Label("ABCDEFGHIJKLMNOPQRST");
    label->settings.maxVisibleCharacters = 10;
    ImageData img = Frame();
    const auto& chars = label->textInfo.characterInfo;
    int shown = 0;
    // Characters past the limit keep their quads in the result, so only the pixels tell which ones
    // were drawn.
    for (const auto& c : chars) shown += Ink(img, Quad(c)) > 20 ? 1 : 0;
    EXPECT_EQ(shown, 10);
    float tenthEnd = CX + chars[9].xAdvance;
    EXPECT_EQ(Ink(img, Rect::MinMax(tenthEnd + 2, CY - 100, CX + 800, CY)), 0);
}

TEST_F(TextMeshDraw, VerticesMovedByCodeAreDrawnWhereMoved) {
    MakeCamera();
    auto* label = Label("W");
    // The layout is forced now so that there are corners to move before the frame is rendered.
    label->ForceMeshUpdate();
    auto& c = label->textInfo.characterInfo[0];
    Rect original = Quad(c);
    // A shift of 200 is far more than a glyph's height at size 40, so the old and new boxes cannot
    // overlap. The frame must draw the moved corners and not lay the unchanged text out again.
    for (auto& v : c.vertices) v += Vector3{0, -200, 0};
    Rect moved = Quad(c);
    ImageData img = Frame();
    EXPECT_EQ(Ink(img, original), 0);
    EXPECT_GT(Ink(img, moved), 30);
    // A pre-render handler runs every frame after any layout.
    label->OnPreRenderText += Delegate<void(TextMeshLabel&)>(label, "shift", [](TextMeshLabel& l) {
        for (auto& ch : l.textInfo.characterInfo)
            for (auto& col : ch.colors) col = {255, 0, 0, 255};
    });
    // New text brings a new layout with fresh characters, so red in the next frame shows that the
    // handler ran after it.
    label->SetText("V");
    img = Frame();
    EXPECT_GT(RedInk(img, Quad(label->textInfo.characterInfo[0])), 20);
}

}  // namespace kesh::test

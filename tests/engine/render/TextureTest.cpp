/*
 * Checks textures from plain pixel access through PNG encoding and decoding, drawing and screen
 * capture, up to sprites, sheets and materials loaded from a content folder. The pictures are made
 * in memory or taken from the drawn screen, so the tests read no stored image files. Texture rows
 * count up from the bottom while image data counts down from the top, and a few expectations rest
 * on that flip. Refusals are mostly checked twice, by the return value and by the message left in
 * the fixture's log.
 */
#include <fstream>
#include <sstream>

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
// Encodes a picture of one solid colour and returns the PNG bytes in a string, ready to be loaded,
// written to a content file or altered byte by byte.
std::string Png(int w, int h, Color32 fill) {
    ImageData img;
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<size_t>(w) * h, fill);
    std::string out;
    EncodePng(img, out);
    return out;
}
}  // namespace

class TextureTest : public RenderTest {};

TEST_F(TextureTest, PixelBlocksCountFromTheLowerLeft) {
    Texture2D tex(4, 3);
    // The colours fill the block row by row from its lower left: index 0 lands on (1, 1), 1 on (2,
    // 1), 2 on (1, 2) and 3 on (2, 2).
    tex.SetPixels(1, 1, 2, 2, {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(1, 1, 1)});
    EXPECT_EQ(tex.GetPixel32(1, 1), kRed);
    EXPECT_EQ(tex.GetPixel32(2, 1), kGreen);
    EXPECT_EQ(tex.GetPixel32(1, 2), kBlue);
    EXPECT_EQ(tex.GetPixel(0, 0), Color::clear());  // a new texture is clear
    auto block = tex.GetPixels(1, 1, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[3], Color::white());
    // Blocks that do not fit are refused with an error and change nothing.
    EXPECT_FALSE(tex.SetPixels(3, 2, 2, 2, std::vector<Color>(4, Color::white())));
    // Here the block fits, but three colours cannot fill its four pixels.
    EXPECT_FALSE(tex.SetPixels(0, 0, 2, 2, std::vector<Color>(3, Color::white())));
    EXPECT_TRUE(tex.GetPixels(3, 2, 2, 2).empty());
    EXPECT_TRUE(log.Contains("block outside the texture"));
    EXPECT_EQ(tex.GetPixel(3, 2), Color::clear());
    // The top row of the file is the texture's highest row.
    ImageData img = tex.ToImage();
    // With three rows, image row y holds texture row 2 - y, so image (1, 0) is the blue texture
    // pixel (1, 2) and image (1, 1) the red pixel (1, 1).
    EXPECT_EQ(img.At(1, 0), kBlue);
    EXPECT_EQ(img.At(1, 1), kRed);
}

// A header that promises a huge picture is refused before the decoder allocates it; the size a
// header gives is read from the file's own IHDR chunk.
TEST_F(TextureTest, PicturesAboveTheSizeLimitAreRefusedBeforeDecoding) {
    struct Case {
        uint32_t width, height;
        bool aboveLimit;
    };
    const Case cases[] = {
        {65535, 65535, true}, {MaxImageSide + 1, 1, true}, {1, MaxImageSide + 1, true}, {MaxImageSide, MaxImageSide, true},
        {0, 2, false},        {8192, 8192, false},          {2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::string png = Png(2, 2, kRed);
        // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte
        // type, which puts the width at byte 16 and the height at byte 20. Both are stored with
        // the high byte first: 8192 becomes 0, 0, 32, 0.
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<char>(c.width >> (24 - 8 * i));
            png[20 + i] = static_cast<char>(c.height >> (24 - 8 * i));
        }
        ImageData img;
        std::string why;
        bool decoded = DecodePng(png, img, &why);
        EXPECT_EQ(why.find("above the limit") != std::string::npos, c.aboveLimit) << why;
        // The 2 x 2 case writes back the bytes that were already there, so its checksum still
        // holds and it is left out of this check.
        if (c.width != 2) { EXPECT_FALSE(decoded); }  // the chunk's checksum no longer fits
    }
    ImageData img;
    std::string why;
    EXPECT_FALSE(DecodePng("BM" + std::string(56, '\0'), img, &why));
    EXPECT_EQ(why, "not a PNG file");
    Texture2D tex;
    // The four bytes spell a width of 65536, high byte first, and the height stays 2. The explicit
    // length is needed because the literal begins with a NUL, which would otherwise end it at
    // once.
    EXPECT_FALSE(tex.LoadImage(std::string(Png(2, 2, kRed)).replace(16, 4, "\0\1\0\0", 4)));
    EXPECT_TRUE(log.Contains("65536 x 2 pixels is above the limit")) << log.Joined();
}

TEST_F(TextureTest, PngRoundTripsThroughEncodeAndLoad) {
    Texture2D tex(3, 2);
    // The half-transparent pixel makes the round trip cover alpha as well as colour.
    tex.SetPixel(0, 0, Color(1, 0, 0, 0.5f));
    tex.SetPixel(2, 1, Color(0, 0, 1));
    std::string png = tex.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.GetPixels32(), tex.GetPixels32());
    // A texture of another size takes the picture's size and every pixel.
    for (int side : {1, 5}) {
        Texture2D other(side, side);
        // Green occurs nowhere in the saved picture, so a pixel left over from the old contents
        // would show up in the comparison. Sides 1 and 5 cover a texture that has to grow and one
        // that has to shrink.
        other.SetPixel(0, 0, Color(0, 1, 0));
        ASSERT_TRUE(other.LoadImage(png));
        EXPECT_EQ(other.width(), 3);
        EXPECT_EQ(other.height(), 2);
        EXPECT_EQ(other.GetPixels32(), tex.GetPixels32()) << side;
    }
    EXPECT_FALSE(back.LoadImage("not an image"));
    EXPECT_EQ(back.width(), 3);  // unchanged after a failed load
}

TEST_F(TextureTest, DrawnPixelsChangeAfterApply) {
    MakeCamera();
    auto* r = MakeSprite("s", Color::white(), {0, 0, 0}, 20);
    Texture2D* tex = r->sprite->texture.get();
    EXPECT_EQ(At(Frame(), 960, 540), kWhite);
    tex->SetPixels(std::vector<Color>(400, Color(0, 1, 0)));
    EXPECT_EQ(At(Frame(), 960, 540), kWhite);  // not yet applied
    tex->Apply();
    EXPECT_EQ(At(Frame(), 960, 540), kGreen);
}

TEST_F(TextureTest, ReadPixelsCopiesTheDrawnScreen) {
    MakeCamera(Color(0, 0, 1));
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 20);
    Step(1);
    Texture2D grab(40, 40);
    // The rectangle starts at (940, 520), so the grab's pixel (20, 20) is the screen centre (960,
    // 540), where the sprite sits.
    ASSERT_TRUE(grab.ReadPixels({940, 520, 40, 40}, 0, 0));
    EXPECT_EQ(grab.GetPixel32(20, 20), kRed);
    EXPECT_EQ(grab.GetPixel32(2, 2), kBlue);
    EXPECT_EQ(grab.GetPixel32(20, 2), kBlue);  // below the sprite: rows count up like the screen's
}

TEST_F(TextureTest, CaptureWritesAPngOfTheFrame) {
    MakeCamera(Color(0, 1, 0));
    Step(1);
    std::string path = (data.path() / "shots" / "one.png").string();
    ASSERT_TRUE(Screenshot::Capture(path));
    Texture2D back;
    // Binary mode hands the PNG bytes over untouched.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    ASSERT_TRUE(back.LoadImage(ss.str()));
    EXPECT_EQ(back.width(), 1920);
    EXPECT_EQ(back.GetPixel32(5, 5), kGreen);
    // Folders cannot be created under /proc, so this write fails whatever rights the test runs
    // with.
    EXPECT_FALSE(Screenshot::Capture("/proc/no/such/folder/x.png"));
    EXPECT_TRUE(log.Contains("screenshot: cannot write"));
}

TEST_F(TextureTest, ResourcesLoadSpritesSheetsMaterialsAndLayers) {
    content.Write("Resources/Images/dot.png", Png(8, 4, kRed));
    content.Write("Resources/Images/dot.sprite.json", R"({"pivot": [0, 0], "pixelsPerUnit": 4})");
    content.Write("Resources/Images/cells.png", Png(8, 4, kBlue));
    content.Write("Resources/Images/cells.sheet.json", R"({"grid": {"columns": 2, "rows": 1, "names": ["left", "right"]}})");
    content.Write(
        "Resources/Mats/glow.mat.json",
        R"({"shader": "Custom/Glow", "floats": {"_Outline": 1, "_Glow": 2}, "colors": {"_Color": "#FF000080"}, "keywords": ["GLOW_ON"]})");
    content.Write("Resources/SortingLayers.json", R"({"type": "SortingLayerSettings", "fields": {"layers": ["Sky", "Default", "Top"]}})");
    UseContent(content.path());

    auto* sprite = Resources::Load<Sprite>("Images/dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->GetPixel32(0, 0), kRed);
    EXPECT_EQ(sprite->pivot, Vector2(0, 0));
    // The picture is 8 pixels wide at 4 pixels per unit, hence 2 units.
    EXPECT_FLOAT_EQ(sprite->bounds().size().x, 2);
    // The same path serves two types: the sprite and the bare texture beneath it.
    EXPECT_NE(Resources::Load<Texture2D>("Images/dot"), nullptr);

    auto* sheet = Resources::Load<SpriteSheet>("Images/cells");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->Count(), 2);
    EXPECT_EQ(sheet->GetSprite("right"), sheet->GetSprite(1));
    // Two columns cut the 8 x 4 picture into 4 x 4 cells, and the second starts at x = 4.
    EXPECT_EQ(sheet->GetSprite(1)->rect, Rect(4, 0, 4, 4));
    EXPECT_EQ(sheet->GetSprite(2), nullptr);

    auto* mat = Resources::Load<Material>("Mats/glow");
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->shader, "Custom/Glow");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Glow"), 2);
    EXPECT_TRUE(mat->IsKeywordEnabled("GLOW_ON"));
    MaterialEffects fx = ResolveEffects(mat, nullptr);
    EXPECT_TRUE(fx.outline);
    // The tint's alpha byte is hex 80, which is 128 / 255 or about 0.502, hence the tolerance.
    EXPECT_NEAR(fx.tint.a, 0.5f, 0.01f);
    ResolveEffects(mat, nullptr);
    EXPECT_EQ(log.Count("material property _Glow is stored but not drawn"), 1);  // told once

    // No Load call names the layers file; the engine picks it up by itself. Drawing values rise in
    // the order of the list.
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Sky", "Default", "Top"}));
    EXPECT_LT(SortingLayers::Value("Sky"), SortingLayers::Value("Top"));
}

}  // namespace kesh::test

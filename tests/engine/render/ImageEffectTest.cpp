/*
 * Checks image effects in two ways. Most camera tests attach effects to a camera, draw a frame and
 * read single pixels of the screen, so they cover viewport, component order and switching on and
 * off. The box blur tests call OnRenderImage directly on small textures and compare every pixel
 * with DirectBoxBlur, a slow reference that takes its radius per pixel. Two further tests cover
 * shader lookup with Blit and the polyline mesh. The small effects defined here report what they
 * were given, or leave their destination alone.
 */
#include "engine/render/ImageEffects.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
// Centre of the 1920 x 1080 screen that Frame() returns.
constexpr int CX = 960, CY = 540;

// Records the image it gets and shows its negative.
class NegativeEffect : public ImageEffect {
    KESH_OBJECT(NegativeEffect, ImageEffect)
public:
    // Both fields keep the values of the latest call, so a test reads them after Frame().
    Color32 seenAtCentre;
    int seenWidth = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        seenWidth = source.width();
        seenAtCentre = source.GetPixel32(source.width() / 2, source.height() / 2);
        std::vector<Color32> px = source.GetPixels32();
        // Alpha is kept, so opaque red becomes opaque cyan and not a transparent pixel.
        for (auto& p : px) p = {static_cast<uint8_t>(255 - p.r), static_cast<uint8_t>(255 - p.g), static_cast<uint8_t>(255 - p.b), p.a};
        destination.SetPixels32(px);
    }
};

// Writes nothing: the image shown is the destination as it was handed over.
class SilentEffect : public ImageEffect {
    KESH_OBJECT(SilentEffect, ImageEffect)
public:
    void OnRenderImage(RenderTexture&, RenderTexture&) override {}
};
}  // namespace

class ImageEffectTest : public RenderTest {
protected:
    // A camera drawing only a small box around the screen centre, so effects stay cheap.
    Camera* SmallCamera() {
        Camera* cam = MakeCamera();
        // A tenth of each side, centred: x from 864 to 1056 and y from 486 to 594, so CX, CY lies
        // in its middle.
        cam->rect = {0.45f, 0.45f, 0.1f, 0.1f};
        cam->orthographicSize = 0.54f;  // 100 pixels per unit in a 108-pixel-high viewport
        return cam;
    }
};

TEST_F(ImageEffectTest, FiltersChangeTheCamerasImageInComponentOrder) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        // Full red comes out as grey 76, about 0.3 of 255; half of 255 rounds to 128.
        Color32 centre;  // of a red sprite over a black background
    };
    const Case cases[] = {
        {"grey", [](GameObject* g) { g->AddComponent<GrayScaleFilter>(); }, {76, 76, 76, 255}},
        {"half brightness", [](GameObject* g) { g->AddComponent<BrightnessFilter>()->brightness = 0.5f; }, {128, 0, 0, 255}},
        {"hue +120", [](GameObject* g) { g->AddComponent<HsvFilter>()->hue = 120; }, {0, 255, 0, 255}},
        {"tint blue",
         [](GameObject* g) {
             // The tint multiplies channel by channel: red 1 x 0.5 gives 128, while green and blue
             // stay 0 because the sprite has none.
             auto* f = g->AddComponent<FullColorsFilter>();
             f->color = Color(0.5f, 0, 1);
         },
         {128, 0, 0, 255}},
        {"grey then half",
         [](GameObject* g) {
             // Grey first gives 76, then the halving gives 38.
             g->AddComponent<GrayScaleFilter>();
             g->AddComponent<BrightnessFilter>()->brightness = 0.5f;
         },
         {38, 38, 38, 255}},
    };
    for (const auto& c : cases) {
        Camera* cam = SmallCamera();
        // 200 pixels is wider than the 192-pixel viewport, so the effects see red all over.
        MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 200);
        c.add(cam->gameObject());
        Color32 centre = At(Frame(), CX, CY);
        EXPECT_TRUE(Near(centre, c.centre, 3)) << c.name << " " << centre;
        // Both go at once, so the next case draws without this camera and its filters, and
        // Find("s") cannot meet an old sprite.
        for (auto* go : {cam->gameObject(), GameObject::Find("s")}) DestroyImmediate(go);
    }
}

TEST_F(ImageEffectTest, CustomEffectGetsTheViewportAndWritesTheImage) {
    Camera* cam = MakeCamera();
    // The right half of the screen: 960 pixels wide with its centre at x = 1440, where the sprite
    // at the world origin now appears.
    cam->rect = {0.5f, 0, 0.5f, 1};
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 100);
    auto* neg = cam->gameObject()->AddComponent<NegativeEffect>();
    ImageData img = Frame();
    EXPECT_EQ(neg->seenWidth, 960);
    // Read in the source's own coordinates: its column 480 is screen column 1440.
    EXPECT_EQ(neg->seenAtCentre, kRed);
    EXPECT_EQ(At(img, 1440, CY), (Color32{0, 255, 255, 255}));  // the negative of red
    EXPECT_EQ(At(img, 1900, 10), kWhite);                       // the negative of black
    EXPECT_EQ(At(img, 100, CY), kBlack);                        // outside the viewport: untouched
    neg->SetEnabled(false);
    EXPECT_EQ(At(Frame(), 1440, CY), kRed);
}

TEST_F(ImageEffectTest, BlurAndFishEyeMoveColourAround) {
    Camera* cam = SmallCamera();
    auto* sprite = MakeSprite("s", Color(1, 1, 1), {0, 0, 0}, 20);
    auto* blur = cam->gameObject()->AddComponent<BlurEffect>();
    // Radius 6, twice the spread. The sprite covers x from 950 to 969, so CX + 12 is dark until
    // the blur reaches it.
    blur->blurSpread = 3;
    ImageData img = Frame();
    Color32 edge = At(img, CX + 12, CY);  // just outside the sprite: lit by the blur
    EXPECT_GT(edge.r, 10);
    // A single exact box of radius 6 round the centre would hold only white; repeated passes bring
    // the black in.
    EXPECT_LT(At(img, CX, CY).r, 255);
    // Off before the fish eye is added, so the exact colours below come from an unblurred image.
    blur->SetEnabled(false);
    auto* fish = cam->gameObject()->AddComponent<FishEyeFilter>();
    fish->distortion = 0;
    img = Frame();
    EXPECT_EQ(At(img, CX + 8, CY), kWhite);  // no distortion: the image is unchanged
    EXPECT_EQ(At(img, CX + 12, CY), kBlack);
    sprite->transform()->SetLocalScale({5, 5, 1});  // 100 pixels wide
    // The sprite now ends 50 pixels from the centre, so this point is 3 pixels outside it until
    // the distortion pushes the edge past it.
    EXPECT_EQ(At(Frame(), CX + 53, CY), kBlack);
    fish->distortion = 1;  // the centre is magnified: the sprite's edge moves outwards
    EXPECT_EQ(At(Frame(), CX + 53, CY), kWhite);
}

TEST_F(ImageEffectTest, ShadersAreFoundByNameAndBlitCopies) {
    EXPECT_NE(Shader::Find("Sprites/Default"), nullptr);
    // LensFilterTest writes a content shader under this name before looking it up; this test does
    // not, so the lookup gives null.
    EXPECT_EQ(Shader::Find("ScreenFilter/MotionBlurWithDepthTexture"), nullptr);
    Texture2D src(4, 2);
    // The last pixel of the 4 x 2 source; doubled, it covers x 6 to 7 and y 2 to 3 of the target.
    src.SetPixel(3, 1, Color(0, 1, 0));
    RenderTexture* dst = RenderTexture::GetTemporary(8, 4);
    Graphics::Blit(&src, dst);
    EXPECT_EQ(dst->GetPixel32(7, 3), kGreen);  // scaled up
    EXPECT_EQ(dst->GetPixel32(0, 0).a, 0);
    RenderTexture::ReleaseTemporary(dst);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 4), dst);  // pooled
    // Pairs with the GetTemporary inside the check above, which took the texture out of the pool
    // again.
    RenderTexture::ReleaseTemporary(dst);
}

TEST_F(ImageEffectTest, UnitPolylineIsPlacedInItsRectangle) {
    DrawMesh mesh;
    // Points run from 0 to 1 in both directions and are scaled into x 100, y 200, width 50, height
    // 20, so (1, 1) lands at (150, 220).
    BuildUnitPolyline({{0, 0}, {1, 0}, {1, 1}}, {100, 200, 50, 20}, 4, Color::white(), Color::black(), false, mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u);  // two vertices per point
    EXPECT_EQ(mesh.indices.size(), 12u);  // two quads
    // The two vertices of a point lie on either side of it, so their mean is the point itself.
    Vector2 first = (mesh.vertices[0].position + mesh.vertices[1].position) / 2;
    Vector2 last = (mesh.vertices[4].position + mesh.vertices[5].position) / 2;
    EXPECT_NEAR(first.x, 100, 1e-3f);
    EXPECT_NEAR(first.y, 200, 1e-3f);
    EXPECT_NEAR(last.x, 150, 1e-3f);
    EXPECT_NEAR(last.y, 220, 1e-3f);
    // The line width is in target units: it stays 4 and is not stretched by the rectangle.
    EXPECT_NEAR(Vector2::Distance(mesh.vertices[0].position, mesh.vertices[1].position), 4, 1e-3f);
    EXPECT_EQ(mesh.vertices[5].color, Color::black());
    DrawMesh none;
    BuildUnitPolyline({{0.5f, 0.5f}}, {0, 0, 10, 10}, 1, Color::white(), Color::white(), false, none);
    EXPECT_TRUE(none.indices.empty());  // one point draws nothing
}

namespace {
// The box blur as written out: each pixel the mean of the 2r + 1 around it, reads past an edge
// taking the edge pixel; one pass along rows, one along columns.
template <class R>
std::vector<Color32> DirectBoxBlur(const std::vector<Color32>& in, int w, int h, R radiusAt) {
    // Each pass writes to a separate buffer, so no pixel is averaged from values already blurred
    // in that pass.
    std::vector<Color32> mid(in.size()), out(in.size());
    auto pass = [&](const std::vector<Color32>& a, std::vector<Color32>& b, int dx, int dy) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The radius belongs to the pixel being written. A negative one counts as 0, which
                // copies the pixel.
                int r = std::max(0, radiusAt(x, y)), acc[4] = {0, 0, 0, 0};
                for (int k = -r; k <= r; ++k) {
                    // One of dx and dy is 0, so k walks along a row or a column. With radius 1 at
                    // the left edge of 0, 30, 60 the sum is 0 + 0 + 30, giving 10.
                    const Color32& c = a[static_cast<size_t>(std::clamp(y + k * dy, 0, h - 1)) * w + std::clamp(x + k * dx, 0, w - 1)];
                    acc[0] += c.r, acc[1] += c.g, acc[2] += c.b, acc[3] += c.a;
                }
                // The division drops the fraction. The exact comparison in the test relies on the
                // effects rounding the same way.
                int n = 2 * r + 1;
                b[static_cast<size_t>(y) * w + x] = {static_cast<uint8_t>(acc[0] / n), static_cast<uint8_t>(acc[1] / n),
                                                     static_cast<uint8_t>(acc[2] / n), static_cast<uint8_t>(acc[3] / n)};
            }
    };
    // Rows before columns: the dropped fractions and a radius that varies by pixel make the order
    // show in the result.
    pass(in, mid, 1, 0);
    pass(mid, out, 0, 1);
    return out;
}

std::vector<Color32> Noise(int w, int h, unsigned seed) {
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (auto& p : px) {
        // Unsigned arithmetic wraps, so a given seed yields the same image on each run. Alpha
        // varies too, so the blurs must average all four channels.
        seed = seed * 1103515245u + 12345u;
        p = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8),
             static_cast<uint8_t>(seed >> 4)};
    }
    return px;
}

struct EffectObject {
    GameObject* go = GameObject::Create("effects");
};
}  // namespace

TEST_F(ImageEffectTest, NarrowAndFocusBlursEqualTheBoxSumWrittenOut) {
    // An odd-sized image, radii beyond its sides, and the same image read and written.
    const int w = 37, h = 23;
    const std::vector<Color32> image = Noise(w, h, 5);
    EffectObject holder;
    struct Case {
        const char* name;
        float blurSpread;  // radius = 2 x spread
        int iterations;
        float focus;  // negative: a blur, not a focus blur
    };
    const Case cases[] = {
        {"blur radius 1", 0.5f, 1, -1},
        {"blur radius 2, three passes", 1, 3, -1},
        {"blur radius 3, two passes", 1.5f, 2, -1},
        {"focus 0", 0, 0, 0},
        {"focus 6", 0, 0, 6},
        {"focus wider than the image", 0, 0, 200},
    };
    for (const Case& c : cases) {
        // The destination starts without a size; the effect has to give it the source's, as
        // checked below.
        RenderTexture source(w, h), destination;
        source.SetPixels32(image);
        std::vector<Color32> expected = image;
        if (c.focus < 0) {
            auto* blur = holder.go->AddComponent<BlurEffect>();
            blur->blurSpread = c.blurSpread;
            blur->iterations = c.iterations;
            // Called directly, so no camera, viewport or drawn frame takes part.
            blur->OnRenderImage(source, destination);
            int r = static_cast<int>(std::lround(c.blurSpread * 2));
            // Each iteration blurs the result of the one before, rounding included.
            for (int i = 0; i < c.iterations; ++i) expected = DirectBoxBlur(expected, w, h, [&](int, int) { return r; });
            DestroyImmediate(blur);
        } else {
            auto* focus = holder.go->AddComponent<FocusBlurFilter>();
            focus->size = c.focus;
            focus->OnRenderImage(source, destination);
            // Distance is measured from (18.5, 11.5) and divided by that of the corner, so pixel
            // (0, 0) has d = 1.
            float cx = w / 2.f, cy = h / 2.f, maxD = std::sqrt(cx * cx + cy * cy);
            expected = DirectBoxBlur(expected, w, h, [&](int x, int y) {
                float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxD;
                // The radius grows with the square of the distance: for focus 6 it is 0 near the
                // middle, 2 at d = 0.5 (1.5 rounded) and 6 at the corner. Focus 200 reaches far
                // past the sides, so edge pixels are repeated.
                return static_cast<int>(std::lround(c.focus * d * d));
            });
            DestroyImmediate(focus);
        }
        ASSERT_EQ(destination.width(), w) << c.name;
        EXPECT_TRUE(destination.Raw() == expected) << c.name;
    }
}

TEST_F(ImageEffectTest, WideBlurOnASmallerCopyKeepsItsReachAndStaysNearTheFullSizeBlur) {
    // A white square on black, as the blur controller's widest spreads see it.
    const int w = 240, h = 132;
    std::vector<Color32> image(static_cast<size_t>(w) * h, Color32{0, 0, 0, 255});
    // A 20-pixel square, x from 110 to 129 and y from 56 to 75, far enough from the sides for the
    // blur to fade out.
    for (int y = 56; y < 76; ++y)
        for (int x = 110; x < 130; ++x) image[static_cast<size_t>(y) * w + x] = kWhite;
    EffectObject holder;
    auto* blur = holder.go->AddComponent<BlurEffect>();
    blur->iterations = 3;
    // Radii 4, 6 and 12.
    for (float spread : {2.f, 3.f, 6.f}) {
        SCOPED_TRACE(testing::Message() << "spread " << spread);
        blur->blurSpread = spread;
        RenderTexture source(w, h), destination(w, h);
        source.SetPixels32(image);
        blur->OnRenderImage(source, destination);
        int r = static_cast<int>(std::lround(spread * 2));
        std::vector<Color32> exact = image;
        for (int i = 0; i < 3; ++i) exact = DirectBoxBlur(exact, w, h, [&](int, int) { return r; });
        const std::vector<Color32>& got = destination.Raw();
        ASSERT_EQ(got.size(), exact.size());
        int worst = 0;
        double total = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            // Red stands for the other colours, since the image is black and white.
            int d = std::abs(got[i].r - exact[i].r);
            worst = std::max(worst, d);
            total += d;
        }
        // Bounds instead of equality, as the result is only near the full-size blur. The worst
        // pixel may be 32 levels off, while the mean over the largely black image stays within 1.
        EXPECT_LE(worst, 32) << "mean " << total / static_cast<double>(got.size());
        EXPECT_LE(total / static_cast<double>(got.size()), 1.0);
        // Light reaches as far on the copy as at full size, and no further than three radii.
        auto lit = [&](const std::vector<Color32>& px, int x) { return px[static_cast<size_t>(66) * w + x].r > 0; };
        // Counts lit pixels rightwards from x = 130, the first past the square. Three passes of
        // radius r can carry light at most 3r pixels.
        int reach = 0;
        while (130 + reach < w && lit(exact, 130 + reach)) ++reach;
        EXPECT_TRUE(lit(got, 130 + reach * 3 / 4));
        // Probes five radii past the square's edge: x = 190 for radius 12. The exact blur ends by
        // 3r, and the other 2r is leeway for the copy.
        EXPECT_FALSE(lit(got, std::min(w - 1, 130 + 3 * r + 2 * r)));
        EXPECT_EQ(got[static_cast<size_t>(66) * w + 120].a, 255);
    }
}

TEST_F(ImageEffectTest, KeptImagesFollowTheViewportAndStartEachFrameClear) {
    // The images the effects pass along are kept between frames: a new viewport size gives new
    // sizes, and an effect writing nothing leaves a clear image, not the last frame's.
    Camera* cam = MakeCamera();
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 100);
    auto* neg = cam->gameObject()->AddComponent<NegativeEffect>();
    // Widths 960, 480 and 960 again, so the kept images must both shrink and grow back.
    for (float share : {0.5f, 0.25f, 0.5f}) {
        // The viewport ends at the right side of the screen for each share, so (1900, 10) shows
        // its background.
        cam->rect = {1 - share, 0, share, 1};
        ImageData img = Frame();
        EXPECT_EQ(neg->seenWidth, static_cast<int>(1920 * share)) << share;
        EXPECT_EQ(At(img, 1900, 10), kWhite) << share;
    }
    // Same size as the last round of the loop, so a kept image could still hold the negative if it
    // were not cleared.
    cam->rect = {0.5f, 0, 0.5f, 1};
    neg->SetEnabled(false);
    auto* silent = cam->gameObject()->AddComponent<SilentEffect>();
    EXPECT_EQ(At(Frame(), 1440, CY), (Color32{0, 0, 0, 0}));
    // A second frame, as the first might be clear merely because its image was new.
    EXPECT_EQ(At(Frame(), 1440, CY), (Color32{0, 0, 0, 0}));
    silent->SetEnabled(false);
    EXPECT_EQ(At(Frame(), 1440, CY), kRed);  // no effect: the frame as drawn
    neg->SetEnabled(true);
    EXPECT_EQ(At(Frame(), 1440, CY), (Color32{0, 255, 255, 255}));
}

}  // namespace kesh::test

// Both bodies are empty because no test calls these effects' methods by name, unlike Prop's Tick
// in the room tests.
KESH_TYPE(kesh::test::NegativeEffect) {}
KESH_TYPE(kesh::test::SilentEffect) {}

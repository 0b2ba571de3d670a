#include "engine/render/ImageEffects.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
constexpr int CX = 960, CY = 540;

// Records the image it gets and shows its negative.
class NegativeEffect : public ImageEffect {
    KESH_OBJECT(NegativeEffect, ImageEffect)
public:
    Color32 seenAtCentre;
    int seenWidth = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        seenWidth = source.width();
        seenAtCentre = source.GetPixel32(source.width() / 2, source.height() / 2);
        std::vector<Color32> px = source.GetPixels32();
        for (auto& p : px) p = {static_cast<uint8_t>(255 - p.r), static_cast<uint8_t>(255 - p.g), static_cast<uint8_t>(255 - p.b), p.a};
        destination.SetPixels32(px);
    }
};
}  // namespace

class ImageEffectTest : public RenderTest {
protected:
    // A camera drawing only a small box around the screen centre, so effects stay cheap.
    Camera* SmallCamera() {
        Camera* cam = MakeCamera();
        cam->rect = {0.45f, 0.45f, 0.1f, 0.1f};
        cam->orthographicSize = 0.54f;  // 100 pixels per unit in a 108-pixel-high viewport
        return cam;
    }
};

TEST_F(ImageEffectTest, FiltersChangeTheCamerasImageInComponentOrder) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
        Color32 centre;  // of a red sprite over a black background
    };
    const Case cases[] = {
        {"grey", [](GameObject* g) { g->AddComponent<GrayScaleFilter>(); }, {76, 76, 76, 255}},
        {"half brightness", [](GameObject* g) { g->AddComponent<BrightnessFilter>()->brightness = 0.5f; }, {128, 0, 0, 255}},
        {"hue +120", [](GameObject* g) { g->AddComponent<HsvFilter>()->hue = 120; }, {0, 255, 0, 255}},
        {"tint blue",
         [](GameObject* g) {
             auto* f = g->AddComponent<FullColorsFilter>();
             f->color = Color(0.5f, 0, 1);
         },
         {128, 0, 0, 255}},
        {"grey then half",
         [](GameObject* g) {
             g->AddComponent<GrayScaleFilter>();
             g->AddComponent<BrightnessFilter>()->brightness = 0.5f;
         },
         {38, 38, 38, 255}},
    };
    for (const auto& c : cases) {
        Camera* cam = SmallCamera();
        MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 200);
        c.add(cam->gameObject());
        Color32 centre = At(Frame(), CX, CY);
        EXPECT_TRUE(Near(centre, c.centre, 3)) << c.name << " " << centre;
        for (auto* go : {cam->gameObject(), GameObject::Find("s")}) DestroyImmediate(go);
    }
}

TEST_F(ImageEffectTest, CustomEffectGetsTheViewportAndWritesTheImage) {
    Camera* cam = MakeCamera();
    cam->rect = {0.5f, 0, 0.5f, 1};
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 100);
    auto* neg = cam->gameObject()->AddComponent<NegativeEffect>();
    ImageData img = Frame();
    EXPECT_EQ(neg->seenWidth, 960);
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
    blur->blurSpread = 3;
    ImageData img = Frame();
    Color32 edge = At(img, CX + 12, CY);  // just outside the sprite: lit by the blur
    EXPECT_GT(edge.r, 10);
    EXPECT_LT(At(img, CX, CY).r, 255);
    blur->SetEnabled(false);
    auto* fish = cam->gameObject()->AddComponent<FishEyeFilter>();
    fish->distortion = 0;
    img = Frame();
    EXPECT_EQ(At(img, CX + 8, CY), kWhite);  // no distortion: the image is unchanged
    EXPECT_EQ(At(img, CX + 12, CY), kBlack);
    sprite->transform()->SetLocalScale({5, 5, 1});  // 100 pixels wide
    EXPECT_EQ(At(Frame(), CX + 53, CY), kBlack);
    fish->distortion = 1;  // the centre is magnified: the sprite's edge moves outwards
    EXPECT_EQ(At(Frame(), CX + 53, CY), kWhite);
}

TEST_F(ImageEffectTest, ShadersAreFoundByNameAndBlitCopies) {
    EXPECT_NE(Shader::Find("Sprites/Default"), nullptr);
    EXPECT_EQ(Shader::Find("ScreenFilter/MotionBlurWithDepthTexture"), nullptr);
    Texture2D src(4, 2);
    src.SetPixel(3, 1, Color(0, 1, 0));
    RenderTexture* dst = RenderTexture::GetTemporary(8, 4);
    Graphics::Blit(&src, dst);
    EXPECT_EQ(dst->GetPixel32(7, 3), kGreen);  // scaled up
    EXPECT_EQ(dst->GetPixel32(0, 0).a, 0);
    RenderTexture::ReleaseTemporary(dst);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 4), dst);  // pooled
    RenderTexture::ReleaseTemporary(dst);
}

TEST_F(ImageEffectTest, UnitPolylineIsPlacedInItsRectangle) {
    DrawMesh mesh;
    BuildUnitPolyline({{0, 0}, {1, 0}, {1, 1}}, {100, 200, 50, 20}, 4, Color::white(), Color::black(), false, mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u);  // two vertices per point
    EXPECT_EQ(mesh.indices.size(), 12u);  // two quads
    Vector2 first = (mesh.vertices[0].position + mesh.vertices[1].position) / 2;
    Vector2 last = (mesh.vertices[4].position + mesh.vertices[5].position) / 2;
    EXPECT_NEAR(first.x, 100, 1e-3f);
    EXPECT_NEAR(first.y, 200, 1e-3f);
    EXPECT_NEAR(last.x, 150, 1e-3f);
    EXPECT_NEAR(last.y, 220, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(mesh.vertices[0].position, mesh.vertices[1].position), 4, 1e-3f);
    EXPECT_EQ(mesh.vertices[5].color, Color::black());
    DrawMesh none;
    BuildUnitPolyline({{0.5f, 0.5f}}, {0, 0, 10, 10}, 1, Color::white(), Color::white(), false, none);
    EXPECT_TRUE(none.indices.empty());  // one point draws nothing
}

}  // namespace kesh::test

KESH_TYPE(kesh::test::NegativeEffect) {}

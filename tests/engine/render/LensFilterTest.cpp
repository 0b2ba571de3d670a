// The camera's shader filters: the motion blurs (reprojection, accumulation, camera movement)
// and the depth view, each on a small viewport round the screen centre.

#include <cmath>

#include "engine/render/ImageEffects.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
constexpr int kLensCX = 960, kLensCY = 540;

bool LensMatrixEq(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(a.m[c][r] - b.m[c][r]) > tolerance) return false;
    return true;
}
}  // namespace

class LensFilterTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        WriteContent("Resources/Shaders/ScreenFilter/MotionBlurWithDepthTexture.shader.json", R"({"pass": "reprojectBlur"})");
        WriteContent("Resources/Shaders/ScreenFilter/MotionBlurExample.shader.json", R"({"pass": "accumulate"})");
        WriteContent("Resources/Shaders/ScreenFilter/MotionBlur.shader.json", R"({"pass": "directionalBlur"})");
        WriteContent("Resources/Shaders/Custom/DepthTest.shader.json", R"({"pass": "depth"})");
    }
    // A camera seeing 192 x 108 pixels round the centre at 100 pixels a unit.
    Camera* LensCamera() {
        Camera* cam = MakeCamera();
        cam->rect = {0.45f, 0.45f, 0.1f, 0.1f};
        cam->orthographicSize = 0.54f;
        return cam;
    }
};

TEST_F(LensFilterTest, ContentShadersAreFoundByNameAndConfinedToTheirFolder) {
    Shader* blur = Shader::Find("ScreenFilter/MotionBlur");
    ASSERT_NE(blur, nullptr);
    EXPECT_EQ(blur->pass, "directionalBlur");
    EXPECT_EQ(blur->name, "ScreenFilter/MotionBlur");
    EXPECT_EQ(Shader::Find("ScreenFilter/MotionBlur"), blur);  // loaded once
    WriteContent("Resources/Secret.shader.json", R"({"pass": "depth"})");
    WriteContent("Resources/Shaders/Broken.shader.json", R"([1, 2)");
    WriteContent("Resources/Shaders/Old.shader.json", R"({"pass": "depth", "isSupported": false})");
    for (const char* name : {"../Secret", "/Secret", "Nothing/Here", "", "Screen Filter", "Broken"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Shader::Find(name), nullptr);
    }
    // An unsupported shader switches its filter off when the object starts.
    Camera* cam = LensCamera();
    auto* depth = cam->gameObject()->AddComponent<DepthTextureTest>();
    depth->SCShader = Ptr<Shader>(Shader::Find("Old"));
    Step(1);
    EXPECT_FALSE(depth->enabled());
}

TEST_F(LensFilterTest, FiltersWithoutTheirShaderCopyTheImage) {
    Camera* cam = LensCamera();
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    ImageData plain = Frame();
    // Shader names of another content: none of the four is found.
    for (const char* file : {"Resources/Shaders/ScreenFilter/MotionBlurWithDepthTexture.shader.json", "Resources/Shaders/ScreenFilter/MotionBlurExample.shader.json",
                             "Resources/Shaders/ScreenFilter/MotionBlur.shader.json", "Resources/Shaders/Custom/DepthTest.shader.json"})
        std::filesystem::remove(content.path() / file);
    auto* a = cam->gameObject()->AddComponent<MotionBlurFilter>();
    auto* b = cam->gameObject()->AddComponent<MotionBlurFilter2>();
    auto* c = cam->gameObject()->AddComponent<MotionBlurFilter3>();
    auto* d = cam->gameObject()->AddComponent<DepthTextureTest>();
    cam->transform()->SetPosition({0.1f, 0, -10});
    ImageData img = Frame();
    for (ShaderImageFilter* f : std::initializer_list<ShaderImageFilter*>{a, b, c, d}) {
        EXPECT_FALSE(f->SCShader);
        EXPECT_EQ(f->SCMaterial(), nullptr);
    }
    EXPECT_EQ(At(img, kLensCX - 10, kLensCY), At(plain, kLensCX, kLensCY));  // moved, not blurred
    EXPECT_EQ(At(img, kLensCX + 12, kLensCY), kBlack);
}

TEST_F(LensFilterTest, ReprojectionKeepsTheViewProjectionAndBlursAMovedCamera) {
    Camera* cam = LensCamera();
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    auto* blur = cam->gameObject()->AddComponent<MotionBlurFilter>();
    blur->size = 4;
    blur->BlurSize = 1;
    EXPECT_TRUE(LensMatrixEq(blur->_previousViewProjectionMatrix, MotionBlurFilter::ZeroMatrix()));
    // The first image has an all-zero previous matrix: nothing moved, the image stays sharp.
    ImageData first = Frame();
    EXPECT_NE(cam->depthTextureMode & static_cast<int>(DepthTextureMode::Depth), 0);
    EXPECT_EQ(At(first, kLensCX + 19, kLensCY), kRed);
    EXPECT_EQ(At(first, kLensCX + 21, kLensCY), kBlack);
    Matrix4x4 kept = CameraProjectionMatrix(*cam) * CameraWorldToCameraMatrix(*cam);
    EXPECT_TRUE(LensMatrixEq(blur->_previousViewProjectionMatrix, kept));
    // The play plane's centre lands in the middle of the view.
    Vector4 centre = kept * Vector4{0, 0, 0, 1};
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    Material* made = blur->SCMaterial();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->GetFloat("_Size"), 4);
    // Still: the next image is sharp too, from the same material.
    ImageData still = Frame();
    EXPECT_EQ(At(still, kLensCX + 21, kLensCY), kBlack);
    EXPECT_EQ(blur->SCMaterial(), made);
    // Moved 0.1 units (10 pixels) left: the red smears towards where it was seen before.
    cam->transform()->SetPosition({-0.1f, 0, -10});
    ImageData moved = Frame();
    Color32 trail = At(moved, kLensCX + 31, kLensCY);
    EXPECT_GT(trail.r, 0);
    EXPECT_LT(trail.r, 255);
    EXPECT_EQ(At(moved, kLensCX - 19, kLensCY), kBlack);
    blur->SetEnabled(false);
    EXPECT_EQ(blur->SCMaterial(), nullptr);  // dropped when switched off
}

TEST_F(LensFilterTest, AccumulationBlendsImagesAndStartsAgainOnANewSize) {
    Camera* cam = LensCamera();
    SpriteRenderer* s = MakeSprite("s", Color(1, 1, 1), {0, 0, 0});
    auto* acc = cam->gameObject()->AddComponent<MotionBlurFilter2>();
    acc->m_blurAmount = 0.5f;
    EXPECT_EQ(At(Frame(), kLensCX, kLensCY), kWhite);
    EXPECT_EQ(acc->accumulationRestarts, 1);
    ASSERT_TRUE(acc->m_accumulationTexture);
    EXPECT_EQ(acc->m_accumulationTexture->width(), 192);
    // The sprite gone: its ghost fades by half an image.
    s->gameObject()->SetActive(false);
    EXPECT_TRUE(Near(At(Frame(), kLensCX, kLensCY), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(At(Frame(), kLensCX, kLensCY), {64, 64, 64, 255}));
    EXPECT_FLOAT_EQ(acc->SCMaterial()->GetFloat("_BlurAmount"), 0.5f);
    // A wider view makes the image again from the current one: no ghost.
    s->gameObject()->SetActive(true);
    Frame();
    s->gameObject()->SetActive(false);
    cam->rect = {0.4f, 0.4f, 0.2f, 0.2f};
    EXPECT_EQ(At(Frame(), kLensCX, kLensCY), kBlack);
    EXPECT_EQ(acc->accumulationRestarts, 2);
    EXPECT_EQ(acc->m_accumulationTexture->width(), 384);
    // Switched off, the material goes and the image stays for the next time.
    acc->SetEnabled(false);
    EXPECT_EQ(acc->SCMaterial(), nullptr);
    EXPECT_TRUE(acc->m_accumulationTexture);
}

TEST_F(LensFilterTest, CameraMovementSetsTheBlurAndKeepsThePosition) {
    Camera* cam = LensCamera();
    cam->fieldOfView = 60;
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    auto* mv = cam->gameObject()->AddComponent<MotionBlurFilter3>();
    mv->size = 6;
    ImageData still = Frame();
    EXPECT_TRUE(mv->hasLastPos);
    EXPECT_EQ(mv->lastPos, (Vector3{0, 0, -10}));
    Material* m = mv->SCMaterial();
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->GetFloat("_BlurAmount"), 0);
    EXPECT_FLOAT_EQ(m->GetFloat("_Size"), 1);  // still: one tap
    EXPECT_EQ(At(still, kLensCX + 21, kLensCY), kBlack);
    struct Case {
        const char* name;
        Vector3 step;    // the camera's move in one frame
        float uvX, uvY;  // sent, per image
    };
    // v = move / (1/60 s) / 60 degrees: the move itself, x and y clamped to 0.48; the sign from z.
    const Case cases[] = {
        {"right", {0.02f, 0, 0}, -0.02f, 0},
        {"right and in", {0.02f, 0, 0.1f}, 0.02f, 0},
        {"far up", {0, 3, 0}, 0, -0.48f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 from = cam->transform()->position();
        cam->transform()->SetPosition(from + c.step);
        Frame();
        EXPECT_NEAR(m->GetFloat("_UVPosX"), c.uvX, 1e-4f);
        EXPECT_NEAR(m->GetFloat("_UVPosY"), c.uvY, 1e-4f);
        float vx = std::clamp(c.step.x, -0.48f, 0.48f), vy = std::clamp(c.step.y, -0.48f, 0.48f);
        EXPECT_NEAR(m->GetFloat("_BlurAmount"), std::sqrt(vx * vx + vy * vy + c.step.z * c.step.z), 1e-4f);
        EXPECT_FLOAT_EQ(m->GetFloat("_Size"), 6);
        EXPECT_EQ(mv->lastPos, cam->transform()->position());
    }
    // A sideways move smears the picture along it.
    cam->transform()->SetPosition({0, 0, -10});
    Frame();
    cam->transform()->SetPosition({0.05f, 0, -10});
    ImageData moved = Frame();
    Color32 edge = At(moved, kLensCX - 30, kLensCY);  // the red sits 5 pixels left of centre now
    EXPECT_GT(edge.r, 0);
    EXPECT_LT(edge.r, 255);
    EXPECT_EQ(mv->SCMaterial(), m);  // made once
}

TEST_F(LensFilterTest, DepthViewShowsThePlaneDepthWhileEnabled) {
    Camera* cam = LensCamera();
    cam->nearClipPlane = 0;
    cam->farClipPlane = 40;
    cam->depthTextureMode = static_cast<int>(DepthTextureMode::MotionVectors);
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    auto* depth = cam->gameObject()->AddComponent<DepthTextureTest>();
    ImageData img = Frame();
    EXPECT_EQ(cam->depthTextureMode, static_cast<int>(DepthTextureMode::MotionVectors) | static_cast<int>(DepthTextureMode::Depth));
    // The plane is 10 units away of 40: a quarter grey, sprite or not.
    EXPECT_TRUE(Near(At(img, kLensCX, kLensCY), {64, 64, 64, 255}));
    EXPECT_TRUE(Near(At(img, kLensCX + 50, kLensCY), {64, 64, 64, 255}));
    depth->SetEnabled(false);
    EXPECT_EQ(cam->depthTextureMode, static_cast<int>(DepthTextureMode::MotionVectors));
    EXPECT_EQ(At(Frame(), kLensCX, kLensCY), kRed);
}

}  // namespace kesh::test

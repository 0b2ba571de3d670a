#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
constexpr int CX = 960, CY = 540;  // the screen centre: world (0, 0) under a camera at the origin
}

class SpriteDraw : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Set({"Back", "Default", "Front"});
    }
};

TEST_F(SpriteDraw, HigherSortingLayerThenOrderIsOnTop) {
    struct Case {
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        float redZ, blueZ;
        Color32 top;
    };
    const Case cases[] = {
        {"Front", 0, "Back", 50, 0, 0, kRed},                                                  // layer beats order
        {"Back", 50, "Front", 0, 0, 0, kBlue},     {"Default", 3, "Default", 2, 0, 0, kRed},   // same layer: higher order on top
        {"Default", 2, "Default", 3, 0, 0, kBlue}, {"Default", 0, "Default", 0, 1, 0, kBlue},  // all equal: the nearer (smaller z) on top
        {"Default", 0, "Default", 0, 0, 1, kRed},  {"Unknown", 1, "Default", 0, 0, 0, kRed},   // an unknown layer sorts as Default
    };
    MakeCamera();
    auto* red = MakeSprite("red", Color(1, 0, 0), {0, 0, 0});
    auto* blue = MakeSprite("blue", Color(0, 0, 1), {0.1f, 0, 0});
    for (const auto& c : cases) {
        red->sortingLayerName = c.redLayer;
        red->sortingOrder = c.redOrder;
        blue->sortingLayerName = c.blueLayer;
        blue->sortingOrder = c.blueOrder;
        red->transform()->SetPosition({0, 0, c.redZ});
        blue->transform()->SetPosition({0.1f, 0, c.blueZ});
        ImageData img = Frame();
        EXPECT_EQ(At(img, CX + 5, CY), c.top) << c.redLayer << c.redOrder << " vs " << c.blueLayer << c.blueOrder;
        EXPECT_EQ(At(img, CX - 15, CY), kRed);   // only red covers this
        EXPECT_EQ(At(img, CX + 25, CY), kBlue);  // only blue covers this
    }
}

TEST_F(SpriteDraw, SortingGroupSortsItsSubtreeAsOne) {
    MakeCamera();
    GameObject* group = GameObject::Create("group");
    auto* g = group->AddComponent<SortingGroup>();
    g->sortingOrder = 1;
    auto* inner = MakeSprite("inner", Color(1, 0, 0), {0, 0, 0});
    inner->sortingOrder = 100;
    inner->transform()->SetParent(group->transform());
    auto* outside = MakeSprite("outside", Color(0, 0, 1), {0, 0, 0});
    outside->sortingOrder = 5;
    EXPECT_EQ(At(Frame(), CX, CY), kBlue);  // the group's order 1 loses to 5 despite the child's 100
    g->sortingOrder = 6;
    EXPECT_EQ(At(Frame(), CX, CY), kRed);
}

TEST_F(SpriteDraw, MovingTheCameraOneUnitMovesTheSprite100Pixels) {
    Camera* cam = MakeCamera();
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 20);
    ImageData before = Frame();
    EXPECT_EQ(At(before, CX, CY), kRed);
    EXPECT_EQ(At(before, CX - 100, CY), kBlack);
    cam->transform()->SetPosition({1, 0, -10});
    ImageData after = Frame();
    EXPECT_EQ(At(after, CX, CY), kBlack);
    EXPECT_EQ(At(after, CX - 100, CY), kRed);
    EXPECT_EQ(At(after, CX - 100 + 9, CY), kRed);  // the 20-pixel sprite keeps its size
    EXPECT_EQ(At(after, CX - 100 + 11, CY), kBlack);
}

TEST_F(SpriteDraw, ScreenAndWorldPointsRoundTrip) {
    Camera* cam = MakeCamera(Color::black(), {2, -1});
    Vector3 s = cam->WorldToScreenPoint({3, 0, 0});
    EXPECT_FLOAT_EQ(s.x, CX + 100);
    EXPECT_FLOAT_EQ(s.y, CY + 100);
    Vector3 w = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_FLOAT_EQ(w.x, 2 - 9.6f);
    EXPECT_FLOAT_EQ(w.y, -1 - 5.4f);
    EXPECT_EQ(Camera::main(), cam);
    cam->rect = {0.5f, 0, 0.5f, 1};  // right half: the viewport centre moves and the scale stays
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({2, -1, 0}).x, 1440);
}

TEST_F(SpriteDraw, HalfAlphaOverWhiteBlends) {
    MakeCamera(Color::white());
    MakeSprite("s", Color(1, 0, 0, 0.5f), {0, 0, 0});
    EXPECT_TRUE(Near(At(Frame(), CX, CY), Color32{255, 128, 128, 255}, 3));
}

TEST_F(SpriteDraw, MaterialTintAndPropertyBlockMultiply) {
    MakeCamera(Color::white());
    auto* r = MakeSprite("s", Color::white(), {0, 0, 0});
    Material tint;
    tint.SetColor("_Color", Color(0, 1, 0));
    r->SetMaterial(&tint);
    EXPECT_EQ(At(Frame(), CX, CY), kGreen);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 0, 1));
    r->SetPropertyBlock(block);  // the block overrides the material's value
    EXPECT_EQ(At(Frame(), CX, CY), kBlue);
    block.SetFloat("_Alpha", 0.5f);
    r->SetPropertyBlock(block);
    EXPECT_TRUE(Near(At(Frame(), CX, CY), Color32{128, 128, 255, 255}, 3));
}

TEST_F(SpriteDraw, OutlineMaterialDrawsAroundTheSprite) {
    MakeCamera();
    auto* r = MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 20);
    Material outline;
    outline.SetFloat("_Outline", 1);
    outline.SetFloat("_OutlineSize", 4);
    outline.SetColor("_OutlineColor", Color(0, 1, 0));
    r->SetMaterial(&outline);
    ImageData img = Frame();
    EXPECT_EQ(At(img, CX, CY), kRed);
    EXPECT_EQ(At(img, CX + 12, CY), kGreen);  // 2 pixels beyond the sprite's edge at +10
    EXPECT_EQ(At(img, CX + 20, CY), kBlack);
    outline.SetFloat("_Outline", 0);
    EXPECT_EQ(At(Frame(), CX + 12, CY), kBlack);
}

TEST_F(SpriteDraw, FlipMirrorsTheTexture) {
    MakeCamera();
    auto tex = std::make_unique<Texture2D>(40, 20);  // left half red, right half blue
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) tex->SetPixel(x, y, x < 20 ? Color(1, 0, 0) : Color(0, 0, 1));
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto sprite = Sprite::Create(tex.get(), {0, 0, 40, 20});
    GameObject* go = GameObject::Create("s");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Ptr<Sprite>(sprite.get());
    ImageData img = Frame();
    EXPECT_EQ(At(img, CX - 10, CY), kRed);
    EXPECT_EQ(At(img, CX + 10, CY), kBlue);
    r->flipX = true;
    img = Frame();
    EXPECT_EQ(At(img, CX - 10, CY), kBlue);
    EXPECT_EQ(At(img, CX + 10, CY), kRed);
}

// Quarter turns turn the picture: the software renderer draws an upright rectangle as a scaled
// copy, which must not lose the turn (a left-red, right-blue texture turned a quarter anticlockwise
// shows red below, blue above), for sprites and for UI images alike.
TEST_F(SpriteDraw, QuarterTurnsTurnThePicture) {
    MakeCamera();
    auto tex = std::make_unique<Texture2D>(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) tex->SetPixel(x, y, x < 20 ? Color(1, 0, 0) : Color(0, 0, 1));
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto sprite = Sprite::Create(tex.get(), {0, 0, 40, 20});
    GameObject* go = GameObject::Create("turned");
    go->AddComponent<SpriteRenderer>()->sprite = Ptr<Sprite>(sprite.get());
    struct Case {
        float degrees;
        int redX, redY, blueX, blueY;  // offsets from the centre, in pixels (y up)
    };
    const Case cases[] = {{0, -10, 0, 10, 0}, {90, 0, -10, 0, 10}, {180, 10, 0, -10, 0}, {270, 0, 10, 0, -10}, {-90, 0, 10, 0, -10}};
    for (const Case& c : cases) {
        go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, c.degrees));
        ImageData img = Frame();
        EXPECT_EQ(At(img, CX + c.redX, CY + c.redY), kRed) << c.degrees;
        EXPECT_EQ(At(img, CX + c.blueX, CY + c.blueY), kBlue) << c.degrees;
    }
    DestroyImmediate(go);
    // A UI image's quad as the canvas hands it over (corners bottom-left, top-left, top-right,
    // bottom-right; triangles 0 1 2 and 2 3 0), turned a quarter each way.
    for (int turn : {1, -1}) {
        int id = DrawList::AddSource([&](DrawList& list) {
            ScreenDrawItem item;
            const Vector2 pos[4] = {{CX - 10, CY - 20}, {CX - 10, CY + 20}, {CX + 10, CY + 20}, {CX + 10, CY - 20}};
            // The texture's left (red) end at the bottom for an anticlockwise turn, at the top else.
            const Vector2 ccw[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, cw[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
            item.mesh.AddQuad(pos, turn > 0 ? ccw : cw, Color::white());
            item.mesh.indices = {0, 1, 2, 2, 3, 0};
            item.mesh.texture = Ptr<Texture2D>(tex.get());
            list.AddScreen(std::move(item));
        });
        ImageData img = Frame();
        DrawList::RemoveSource(id);
        EXPECT_EQ(At(img, CX, CY - 10 * turn), kRed) << "UI quad turned " << turn;
        EXPECT_EQ(At(img, CX, CY + 10 * turn), kBlue) << "UI quad turned " << turn;
    }
}

// A texture of four half-transparent quadrants, scaled or stretched over the whole screen and
// past it: every pixel away from the middle lines shows its quadrant over the black background
// (no piece missing or drawn twice, nothing read outside the texture).
TEST_F(SpriteDraw, LargeTexturesOverTheWholeScreenDrawEveryPixelOnce) {
    struct Case {
        int width, height;
        float scaleX, scaleY;
    };
    const Case cases[] = {
        {1024, 1024, 2, 2},    // scaled up over the screen
        {2048, 512, 1, 4},     // stretched
        {4096, 64, 0.5f, 40},  // a long strip stretched across
        {256, 256, 100, 100},  // far past every edge of the screen
    };
    const Color quadrant[4] = {Color(1, 0, 0, 0.5f), Color(0, 1, 0, 0.5f), Color(0, 0, 1, 0.5f), Color(1, 1, 1, 0.5f)};
    const Color32 seen[4] = {{128, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 128, 255}, {128, 128, 128, 255}};
    MakeCamera();
    for (const Case& c : cases) {
        auto tex = std::make_unique<Texture2D>(c.width, c.height);
        std::vector<Color> pixels(static_cast<size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                pixels[static_cast<size_t>(y) * c.width + x] = quadrant[(x < c.width / 2 ? 0 : 1) + (y < c.height / 2 ? 0 : 2)];
        tex->SetPixels(pixels);
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        auto sprite = Sprite::Create(tex.get(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        GameObject* go = GameObject::Create("big");
        go->transform()->SetLocalScale({c.scaleX, c.scaleY, 1});
        go->AddComponent<SpriteRenderer>()->sprite = Ptr<Sprite>(sprite.get());
        const ImageData img = Frame();
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                if (std::abs(x - CX) < 8 || std::abs(y - CY) < 8) continue;
                if (Near(At(img, x, y), seen[(x < CX ? 0 : 1) + (y < CY ? 0 : 2)], 3)) continue;
                if (wrong++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " at " << c.scaleX << "x" << c.scaleY << ": first wrong pixel at " << firstX
                            << ", " << firstY;
        DestroyImmediate(go);
    }
}

TEST_F(SpriteDraw, SlicedKeepsBordersAndTiledRepeats) {
    MakeCamera();
    // 30 x 30: a 10-pixel red frame around a blue middle.
    auto tex = std::make_unique<Texture2D>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) tex->SetPixel(x, y, (x < 10 || x >= 20 || y < 10 || y >= 20) ? Color(1, 0, 0) : Color(0, 0, 1));
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto framed = Sprite::Create(tex.get(), {0, 0, 30, 30});
    framed->border = {10, 10, 10, 10};
    GameObject* go = GameObject::Create("panel");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Ptr<Sprite>(framed.get());
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {1, 0.5f};  // 100 x 50 pixels
    ImageData img = Frame();
    EXPECT_EQ(At(img, CX - 45, CY), kRed);   // within the 10-pixel left border
    EXPECT_EQ(At(img, CX - 35, CY), kBlue);  // the border is not stretched
    EXPECT_EQ(At(img, CX + 35, CY), kBlue);
    EXPECT_EQ(At(img, CX, CY + 20), kRed);  // top border
    EXPECT_EQ(At(img, CX - 55, CY), kBlack);
    r->drawMode = SpriteDrawMode::Tiled;  // three tiles of 30 pixels and a cut one of 10
    img = Frame();
    EXPECT_EQ(At(img, CX - 50 + 30 + 15, CY - 25 + 15), kBlue);  // the middle of the second tile
    EXPECT_EQ(At(img, CX - 50 + 30 + 5, CY - 25 + 15), kRed);    // its left border
    EXPECT_EQ(At(img, CX - 50 + 95, CY - 25 + 15), kRed);        // the cut tile shows its left part
    EXPECT_EQ(At(img, CX - 50 + 15, CY - 25 + 40), kBlue);       // second row, cut at 20 of 30
}

TEST_F(SpriteDraw, CullingMaskAndInactiveObjectsHideSprites) {
    Camera* cam = MakeCamera();
    auto* r = MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    r->gameObject()->layer = 5;
    cam->cullingMask = ~(1 << 5);
    EXPECT_EQ(At(Frame(), CX, CY), kBlack);
    cam->cullingMask = -1;
    EXPECT_EQ(At(Frame(), CX, CY), kRed);
    r->SetEnabled(false);
    EXPECT_EQ(At(Frame(), CX, CY), kBlack);
    r->SetEnabled(true);
    r->gameObject()->SetActive(false);
    EXPECT_EQ(At(Frame(), CX, CY), kBlack);
}

class VisibilityProbe : public MonoBehaviour {
    KESH_OBJECT(VisibilityProbe, MonoBehaviour)
public:
    std::vector<std::string> notices;
    void OnBecameVisible() { notices.push_back("visible"); }
    void OnBecameInvisible() { notices.push_back("invisible"); }
};

// Destroys other sprites the moment it is first seen.
class VisibilityDestroyer : public MonoBehaviour {
    KESH_OBJECT(VisibilityDestroyer, MonoBehaviour)
public:
    std::vector<Ptr<GameObject>> victims;
    void OnBecameVisible() {
        for (auto& v : victims)
            if (v) DestroyImmediate(v.get());
    }
};

TEST_F(SpriteDraw, RenderersDestroyedByAVisibilityNoticeAreSkippedThatFrame) {
    MakeCamera();
    // Created after the destroyer, so they come later in the frame's renderer list.
    auto* first = MakeSprite("first", Color(1, 0, 0), {-1, 0, 0});
    auto* later = MakeSprite("later", Color(0, 1, 0), {0, 0, 0});
    auto* last = MakeSprite("last", Color(0, 0, 1), {1, 0, 0});
    auto* destroyer = first->gameObject()->AddComponent<VisibilityDestroyer>();
    destroyer->victims = {Ptr<GameObject>(later->gameObject()), Ptr<GameObject>(last->gameObject())};
    Step(1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(destroyer->victims[0]);
    EXPECT_FALSE(destroyer->victims[1]);
    // The next frame draws the survivor alone.
    ImageData img = Frame();
    EXPECT_EQ(At(img, CX - 100, CY), kRed);
    EXPECT_EQ(At(img, CX, CY), kBlack);
    EXPECT_EQ(RenderDevice::Stats().worldItems, 1);
}

TEST_F(SpriteDraw, ACameraOrSortingGroupDestroyedByAVisibilityNoticeIsNotReadAgain) {
    Camera* cam = MakeCamera();
    auto* first = MakeSprite("first", Color(1, 0, 0), {-1, 0, 0});
    GameObject* grouped = GameObject::Create("grouped");
    grouped->AddComponent<SortingGroup>()->sortingOrder = 4;
    auto* inside = MakeSprite("inside", Color(0, 1, 0), {0, 0, 0});
    inside->transform()->SetParent(grouped->transform());
    auto* later = MakeSprite("later", Color(0, 0, 1), {1, 0, 0});
    // Frames with the group in place fill the renderers' caches.
    Step(2);
    Ptr<SpriteRenderer> survivor(later);
    auto* destroyer = first->gameObject()->AddComponent<VisibilityDestroyer>();
    destroyer->victims = {Ptr<GameObject>(cam->gameObject()), Ptr<GameObject>(grouped)};
    first->forceRenderingOff = true;  // unseen for a frame, so that it is seen again
    Step(1);
    first->forceRenderingOff = false;
    Step(1);
    EXPECT_FALSE(destroyer->victims[0]);
    EXPECT_FALSE(destroyer->victims[1]);
    ASSERT_TRUE(survivor);
    Step(1);
    EXPECT_EQ(RenderDevice::Stats().worldItems, 2);
    EXPECT_FALSE(later->isVisible());  // no camera left
    EXPECT_EQ(DrawList::Current().World()[1].inGroup, false);
}

TEST_F(SpriteDraw, VisibilityNoticesFollowTheCamera) {
    Camera* cam = MakeCamera();
    auto* r = MakeSprite("s", Color(1, 0, 0), {0, 0, 0});
    auto* probe = r->gameObject()->AddComponent<VisibilityProbe>();
    Step(1);
    EXPECT_TRUE(r->isVisible());
    cam->transform()->SetPosition({30, 0, -10});
    Step(2);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"visible", "invisible"}));
    Bounds b = r->bounds();
    EXPECT_FLOAT_EQ(b.size().x, 0.4f);
}

TEST_F(SpriteDraw, LineIsDrawnAlongItsPoints) {
    MakeCamera();
    GameObject* go = GameObject::Create("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->positions = {{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line->startWidth = line->endWidth = 0.1f;
    line->startColor = line->endColor = Color(0, 1, 0);
    ImageData img = Frame();
    EXPECT_EQ(At(img, CX, CY), kGreen);
    EXPECT_EQ(At(img, CX, CY + 4), kGreen);  // within half the 10-pixel width
    EXPECT_EQ(At(img, CX, CY + 8), kBlack);
    EXPECT_EQ(At(img, CX + 100, CY + 50), kGreen);  // the vertical leg
    EXPECT_EQ(At(img, CX - 150, CY), kBlack);       // nothing past the first point
    line->loop = true;                              // closing leg from (1, 1) back to (-1, 0)
    EXPECT_EQ(At(Frame(), CX, CY + 50), kGreen);
}

TEST_F(SpriteDraw, LightsMultiplyLitSprites) {
    MakeCamera();
    MakeSprite("s", Color::white(), {0, 0, 0}, 400);
    GameObject* globalGo = GameObject::Create("global");
    auto* global = globalGo->AddComponent<Light2D>();
    global->lightType = Light2DType::Global;
    global->intensity = 0.5f;
    global->color = Color(1, 0, 0);
    EXPECT_TRUE(Near(At(Frame(), CX, CY), Color32{128, 0, 0, 255}, 3));
    global->color = Color::white();
    global->intensity = 0.2f;
    GameObject* pointGo = GameObject::Create("point");
    pointGo->transform()->SetPosition({-1, 0, 0});
    auto* point = pointGo->AddComponent<Light2D>();
    point->pointLightOuterRadius = 1.5f;
    ImageData img = Frame();
    Color32 nearLight = At(img, CX - 100, CY), farLight = At(img, CX + 150, CY);
    EXPECT_GT(nearLight.r, 200);
    EXPECT_TRUE(Near(farLight, Color32{51, 51, 51, 255}, 3)) << farLight;  // only the global 0.2
    globalGo->SetActive(false);
    pointGo->SetActive(false);
    EXPECT_EQ(At(Frame(), CX, CY), kWhite);  // no lights: unlit
}

TEST_F(SpriteDraw, ScreenItemsOverlayTheWorldWithinTheirClip) {
    MakeCamera();
    MakeSprite("s", Color(1, 0, 0), {0, 0, 0}, 400);
    int id = DrawList::AddSource([](DrawList& list) {
        ScreenDrawItem item;
        Vector2 pos[4] = {{CX - 50, CY - 50}, {CX - 50, CY + 50}, {CX + 50, CY + 50}, {CX + 50, CY - 50}};
        Vector2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        item.mesh.AddQuad(pos, uv, Color(0, 0, 1));
        item.clip = true;
        item.clipRect = {CX - 50, CY - 50, 50, 100};  // the left half only
        list.AddScreen(std::move(item));
    });
    ImageData img = Frame();
    DrawList::RemoveSource(id);
    EXPECT_EQ(At(img, CX - 25, CY), kBlue);
    EXPECT_EQ(At(img, CX + 25, CY), kRed);
    EXPECT_EQ(At(Frame(), CX - 25, CY), kRed);
}

}  // namespace kesh::test

KESH_TYPE(kesh::test::VisibilityDestroyer) { t.Method("OnBecameVisible", &kesh::test::VisibilityDestroyer::OnBecameVisible); }

KESH_TYPE(kesh::test::VisibilityProbe) {
    t.Method("OnBecameVisible", &kesh::test::VisibilityProbe::OnBecameVisible);
    t.Method("OnBecameInvisible", &kesh::test::VisibilityProbe::OnBecameInvisible);
}

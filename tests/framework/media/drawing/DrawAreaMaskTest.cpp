// Scratch-off mask: the waiting time, the rectangle's edges, brush stamps clipped at the texture's
// corners, strokes joined to the previous stroke point, and the cleared share at stroke ends.
// A 1 x 1 unit rectangle at the origin over a 100 x 100 opaque texture and a 10 x 10 solid brush;
// the DragTest camera puts world (x, y) at screen (960 + 100x, 540 + 100y).

#include <gtest/gtest.h>

#include <deque>

#include "framework/media/drawing/DrawAreaMask.h"
#include "tests/framework/media/drag/DragFixture.h"

namespace kesh::test {
namespace {

class DrawAreaMaskTest : public DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        source = std::make_unique<Texture2D>(100, 100);
        source->SetPixels(std::vector<Color>(100 * 100, Color{1, 1, 1, 1}));
        brushTexture = std::make_unique<Texture2D>(10, 10);
        brushTexture->SetPixels(std::vector<Color>(10 * 10, Color{1, 1, 1, 1}));
        sprite = Sprite::Create(source.get(), {0, 0, 100, 100});
        GameObject* go = GameObject::Create("Mask");
        go->AddComponent<SpriteRenderer>()->sprite = Ptr<Sprite>(sprite.get());
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        mask = go->AddComponent<DrawAreaMask>();
        mask->brush = Ptr<Texture2D>(brushTexture.get());
        for (auto* list : {&mask->onDragBegin, &mask->onDragMove, &mask->onDragEnd, &mask->onClearOver}) {
            counts.push_back(0);
            int* n = &counts.back();
            list->AddListener(Delegate<void()>(n, "n", [n] { ++*n; }));
        }
    }
    static Vector2 Screen(float x, float y) { return {960 + x * 100, 540 + y * 100}; }
    int ClearPixels() const {
        int n = 0;
        for (const auto& c : mask->texture->Raw()) n += c.a == 0 ? 1 : 0;
        return n;
    }
    bool IsClear(int x, int y) const { return mask->texture->GetPixel32(x, y).a == 0; }
    void Stroke(std::vector<Vector2> points) {
        Begin(mask->gameObject(), 1, points.front());
        for (size_t i = 1; i < points.size(); ++i) Move(mask->gameObject(), 1, points[i]);
        End(mask->gameObject(), 1, points.back());
    }

    std::unique_ptr<Texture2D> source, brushTexture;
    std::unique_ptr<Sprite> sprite;
    DrawAreaMask* mask = nullptr;
    std::deque<int> counts;  // begin, move, end, clear-over
};

TEST_F(DrawAreaMaskTest, DragsBeforeTheCopyRaiseNothingAndDrawNothing) {
    Step();
    Stroke({Screen(0, 0), Screen(0.2f, 0.1f)});
    StepSeconds(0.3f);
    Stroke({Screen(0, 0), Screen(0.2f, 0.1f)});
    EXPECT_EQ((std::vector<int>(counts.begin(), counts.end())), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(mask->texture.get(), nullptr);
    StepSeconds(0.3f);
    ASSERT_TRUE(mask->isCanDraw);
    ASSERT_NE(mask->texture.get(), nullptr);
    EXPECT_EQ(mask->GetComponent<SpriteRenderer>()->sprite->texture.get(), mask->texture.get());
    Stroke({Screen(0, 0), Screen(0.2f, 0.1f)});
    EXPECT_EQ((std::vector<int>(counts.begin(), counts.end())), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_GT(ClearPixels(), 0);
    EXPECT_EQ(source->GetPixel32(50, 50).a, 255);  // the sprite's own texture is untouched
}

TEST_F(DrawAreaMaskTest, LeftAndBottomEdgesAreOutsideRightAndTopInside) {
    struct Case {
        Vector3 p;
        bool in;
        float xp, yp;
    } cases[] = {
        {{-0.5f, 0, 0}, false, 0, 0},
        {{0.5f, 0, 0}, true, 1, 0.5f},
        {{0, -0.5f, 0}, false, 0, 0},
        {{0, 0.5f, 0}, true, 0.5f, 1},
        {{0.25f, -0.25f, 0}, true, 0.75f, 0.25f},
        {{0.6f, 0, 0}, false, 0, 0},
    };
    for (const auto& c : cases) {
        float xp = -1, yp = -1;
        EXPECT_EQ(mask->GetTexturePercentPosIn(c.p, xp, yp), c.in) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(xp, c.xp);
        EXPECT_FLOAT_EQ(yp, c.yp);
    }
}

TEST_F(DrawAreaMaskTest, StampsAtCornersClearOnlyWhatLiesOnTheTexture) {
    StepSeconds(0.6f);
    struct Case {
        float xp, yp;
        int cleared;
        int minX, minY;
    } cases[] = {
        {0, 0, 25, 0, 0},              // 5 x 5 of the brush overhang the lower-left corner
        {0.999f, 0.999f, 36, 94, 94},  // up to the upper-right edges: 6 x 6
        {0.5f, 0.5f, 100, 45, 45},     // the whole brush
    };
    for (const auto& c : cases) {
        mask->texture->SetPixels(std::vector<Color>(100 * 100, Color{1, 1, 1, 1}));
        mask->ClearTexturePos(c.xp, c.yp);
        EXPECT_EQ(ClearPixels(), c.cleared) << c.xp;
        EXPECT_TRUE(IsClear(c.minX, c.minY)) << c.xp;
        EXPECT_FALSE(IsClear(c.minX > 0 ? c.minX - 1 : 99, c.minY)) << c.xp;
    }
}

TEST_F(DrawAreaMaskTest, StrokeEnteringFromOutsideJoinsTheLastPoint) {
    StepSeconds(0.6f);
    // The very first stroke starts outside: the line runs from the lower-left corner.
    Stroke({Screen(-2, -2), Screen(0, 0)});
    EXPECT_TRUE(IsClear(2, 2));
    EXPECT_TRUE(IsClear(25, 25));
    EXPECT_TRUE(IsClear(50, 50));
    EXPECT_FALSE(IsClear(90, 10));
    EXPECT_FLOAT_EQ(mask->lastTexturePer.x, 0.5f);
    // The next stroke starts outside again and enters at the upper-right: joined from the centre.
    Stroke({Screen(2, 2), Screen(0.4f, 0.4f)});
    EXPECT_TRUE(IsClear(70, 70));
    EXPECT_FALSE(IsClear(10, 90));
    EXPECT_EQ(counts[1], 2);
}

TEST_F(DrawAreaMaskTest, ClearOverCountsOnlyFullyTransparentPixels) {
    StepSeconds(0.6f);
    struct Case {
        int clearRows;
        float restAlpha;
        int clearOvers;
    } cases[] = {{70, 0.5f, 1}, {69, 0.01f, 0}, {100, 0, 1}, {0, 0.2f, 0}};
    for (const auto& c : cases) {
        std::vector<Color> colors(100 * 100, Color{1, 1, 1, c.restAlpha});
        for (int i = 0; i < c.clearRows * 100; ++i) colors[static_cast<size_t>(i)].a = 0;
        mask->texture->SetPixels(colors);
        counts[3] = 0;
        Begin(mask->gameObject(), 1, Screen(3, 3));
        End(mask->gameObject(), 1, Screen(3, 3));
        EXPECT_EQ(counts[3], c.clearOvers) << c.clearRows;
    }
}

}  // namespace
}  // namespace kesh::test

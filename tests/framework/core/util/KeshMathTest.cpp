/*
 * Checks the small numeric helpers mostly with plain inputs and hand-computed results: index and
 * angle wrapping, colour and hexadecimal conversion, rectangles, springs, distances, points,
 * curves and number parsing. Most need no engine and use TEST. Only the curve component runs under
 * the engine fixture, because it reads transforms and writes into a LineRenderer when a frame is
 * stepped. Many expected values sit on the edges, such as a zero maximum, a zero-length segment or
 * an empty text.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "framework/core/util/BezierGenerate.h"
#include "framework/core/util/KeshCounter.h"
#include "framework/core/util/KeshMath.h"
#include "framework/core/util/KeshPoint2.h"
#include "framework/core/util/MathTool.h"
#include "framework/core/util/RegexHelper.h"
#include "framework/core/util/VectorParser.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

TEST(KeshMath, IndexAndAngleWrapping) {
    struct Case {
        int val, max, repeat, clamp;
    };
    // RepeatIndex wraps both ways, so with max 4, -1 becomes 3 and 9 becomes 1. ClampIndex stops
    // at 0 and max - 1. With max 0 there is no valid index: repeat gives 0 while clamp gives -1,
    // which a caller must not use as an index.
    for (Case c : {Case{-1, 4, 3, 0}, Case{9, 4, 1, 3}, Case{3, 0, 0, -1}, Case{7, 4, 3, 3}, Case{-2, 4, 2, 0}, Case{2, 4, 2, 2}}) {
        EXPECT_EQ(KeshMath::RepeatIndex(c.val, c.max), c.repeat) << c.val << " " << c.max;
        EXPECT_EQ(KeshMath::ClampIndex(c.val, c.max), c.clamp) << c.val << " " << c.max;
    }
    struct Angle {
        float in, out;
    };
    // Both ends of the range are kept: -180 stays -180 and 180 stays 180. 190 loses a full turn
    // and becomes -170.
    for (Angle a : {Angle{190, -170}, Angle{-180, -180}, Angle{180, 180}, Angle{540, 180}, Angle{-190, 170}})
        EXPECT_FLOAT_EQ(KeshMath::WrapAngle(a.in), a.out) << a.in;
    EXPECT_FLOAT_EQ(KeshMath::Wrap01(-0.25f), 0.75f);
    // The turn takes the shorter way: from 350 to 10 is +20 through 360, limited to 5, hence 355.
    // In the next line only 3 degrees remain, so it stops on the target without overshooting.
    EXPECT_FLOAT_EQ(KeshMath::RotateTowards(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(KeshMath::RotateTowards(0, 3, 5), 3);
    // Lerp does not clamp its factor, so 1.5 runs past the end.
    EXPECT_FLOAT_EQ(KeshMath::Lerp(0, 10, 1.5f), 15);
}

TEST(KeshMath, ColoursAndHexadecimalText) {
    // Red is in the highest byte and alpha in the lowest. White is all ones, which reads as -1 in
    // a signed int.
    EXPECT_EQ(KeshMath::ColorToInt(Color::white()), -1);
    EXPECT_EQ(KeshMath::IntToColor(-1), Color::white());
    EXPECT_EQ(KeshMath::ColorToInt({1, 0.5f, 0, 1}), static_cast<int>(0xFF8000FFu));  // 127.5 rounds to 128
    EXPECT_EQ(KeshMath::HexToColor(0x00FF0080u), (Color{0, 1, 0, 128 * 0.003921569f}));
    // 300 is 0x12C and only the low byte is written. In the same way the 24-bit form drops the
    // leading 1 of 0x1ABCDEF.
    EXPECT_EQ(KeshMath::DecimalToHex8(300), "2C");
    EXPECT_EQ(KeshMath::DecimalToHex24(0x1ABCDEF), "ABCDEF");
    EXPECT_EQ(KeshMath::DecimalToHex32(-1), "FFFFFFFF");
    struct Digit {
        char ch;
        int value;
    };
    // Lower case is accepted, and a character that is not a hexadecimal digit gives 15 instead of
    // an error.
    for (Digit d : {Digit{'0', 0}, Digit{'9', 9}, Digit{'A', 10}, Digit{'f', 15}, Digit{'g', 15}, Digit{' ', 15}})
        EXPECT_EQ(KeshMath::HexToDecimal(d.ch), d.value) << d.ch;
    EXPECT_EQ(KeshMath::DecimalToHexChar(3), '3');
    EXPECT_EQ(KeshMath::DecimalToHexChar(11), 'B');
    // Values above 15 are held at F.
    EXPECT_EQ(KeshMath::DecimalToHexChar(40), 'F');
    // Bits are written from the highest down with a space before bit 7 and bit 15. Ten bits
    // therefore split as 2 + 8, and three bits get no space.
    EXPECT_EQ(KeshMath::IntToBinary(5, 10), "00 00000101");
    EXPECT_EQ(KeshMath::IntToBinary(-1, 3), "111");
    EXPECT_EQ(KeshMath::IntToBinary(0x8081, 16), " 10000000 10000001");  // bit 15 is written: a space before it
}

TEST(KeshMath, RectanglesBetweenPixelsAndTextureCoordinates) {
    Rect pixels = Rect::MinMax(10, 20, 30, 60);  // y down
    // Texture coordinates run upwards, so the vertical edges swap: the top at 20 of 200 becomes
    // yMax = 1 - 0.1 and the bottom at 60 becomes yMin = 1 - 0.3.
    Rect uv = KeshMath::ConvertToTexCoords(pixels, 100, 200);
    EXPECT_FLOAT_EQ(uv.xMin(), 0.1f);
    EXPECT_FLOAT_EQ(uv.xMax(), 0.3f);
    EXPECT_FLOAT_EQ(uv.yMin(), 0.7f);
    EXPECT_FLOAT_EQ(uv.yMax(), 0.9f);
    // A zero width cannot be divided by, and the rectangle comes back unchanged.
    EXPECT_EQ(KeshMath::ConvertToTexCoords(pixels, 0, 200), pixels);
    Rect back = KeshMath::ConvertToPixels(uv, 100, 200, true);
    EXPECT_EQ(back, pixels);
    // 2.5 rounds to 2 and 3.5 to 4.
    Rect perfect = KeshMath::MakePixelPerfect(Rect::MinMax(2.5f, 3.5f, 10.5f, 11.4f));
    EXPECT_EQ(perfect, Rect::MinMax(2, 4, 10, 11));

    // On x the content starts 10 left of the area, so the offset is +10.
    Vector2 offset = KeshMath::ConstrainRect({-10, -5}, {10, 25}, {0, 0}, {100, 10});
    EXPECT_EQ(offset, (Vector2{10, 0}));  // y content taller than the area is not moved
}

TEST(KeshMath, PivotsBothWays) {
    // Values 0 to 8 must survive the trip to an offset and back.
    for (int i = 0; i < 9; ++i) {
        auto pivot = static_cast<KeshPivot>(i);
        EXPECT_EQ(KeshMath::GetPivot(KeshMath::GetPivotOffset(pivot)), pivot) << i;
    }
    EXPECT_EQ(KeshMath::GetPivotOffset(KeshPivot::Bottom), (Vector2{0.5f, 0}));
    // A value outside the nine pivots falls back to offset (0, 0). The other way round, an offset
    // that matches no pivot gives Center.
    EXPECT_EQ(KeshMath::GetPivotOffset(static_cast<KeshPivot>(12)), (Vector2{0, 0}));
    EXPECT_EQ(KeshMath::GetPivot({0.5f, 0.5f}), KeshPivot::Center);
    EXPECT_EQ(KeshMath::GetPivot({0.3f, 0.7f}), KeshPivot::Center);
}

TEST(KeshMath, SpringsStepInMilliseconds) {
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(10, 0), 0);
    // The time step is capped at one second, so a long stall does not cost more steps.
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(10, 5), KeshMath::SpringLerp(10, 1));
    // The strength is scaled by 0.001 per millisecond step, and 1000 gives a full step of 1.
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(1000, 0.01f), 1);
    // One step of s = 0.01, then two.
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(10, 0.001f), 0.01f);
    // Each step covers 0.01 of what remains: 0.01 + 0.99 * 0.01 = 0.0199. Over a range of 100 that
    // is 1.99.
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(10, 0.002f), 0.0199f);
    EXPECT_FLOAT_EQ(KeshMath::SpringLerp(0.f, 100.f, 10, 0.002f), 1.99f);
    Vector2 moved = KeshMath::SpringLerp(Vector2{0, 0}, Vector2{100, 0}, 10, 0.002f);
    EXPECT_NEAR(moved.x, 1.99f, 1e-4);

    Vector3 velocity{10, 0, 0};
    // The velocity is changed in place and the return value is the movement. Strength 10 keeps
    // 0.99 per millisecond, so two milliseconds leave 10 * 0.9801 = 9.801, and the offset comes to
    // about 1.188.
    Vector3 offset = KeshMath::SpringDampen(velocity, 10, 0.002f);
    float m = 0.99f, d = m * m;
    EXPECT_NEAR(velocity.x, 10 * d, 1e-5);
    EXPECT_NEAR(offset.x, 10 * (d - 1) / std::log(m) * 0.06f, 1e-4);
}

TEST(KeshMath, DistancesToSegmentsAndQuadrilaterals) {
    EXPECT_FLOAT_EQ(KeshMath::DistancePointToLineSegment({5, 3}, {0, 0}, {10, 0}), 3);
    // Beyond an end the distance is measured to that end point, here a 3-4-5 triangle. The last
    // call has a segment of zero length, which is treated as a point.
    EXPECT_FLOAT_EQ(KeshMath::DistancePointToLineSegment({-3, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(KeshMath::DistancePointToLineSegment({13, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(KeshMath::DistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    // The corners go round the outline in order, so neighbours in the array share an edge. A point
    // inside has distance 0; outside, the nearest edge counts.
    const Vector2 quad[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_FLOAT_EQ(KeshMath::DistanceToRectangle(quad, {5, 5}), 0);
    EXPECT_FLOAT_EQ(KeshMath::DistanceToRectangle(quad, {5, 13}), 3);
    EXPECT_FLOAT_EQ(KeshMath::DistanceToRectangle(quad, {-4, 5}), 4);
}

TEST(KeshMath, AdjustByDpiGivesEvenPixels) {
    for (float h : {0.f, 1.f, 2.5f, 3.f, 17.f, 100.f, 101.f}) EXPECT_EQ(KeshMath::AdjustByDPI(h) % 2, 0) << h;
    // An odd height goes up to the next even number.
    EXPECT_EQ(KeshMath::AdjustByDPI(17), 18);
}

TEST(KeshPoint2, ArithmeticEqualityAndText) {
    KeshPoint2 a{2, 0.5f}, b{4, 2};
    EXPECT_EQ(a + b, (KeshPoint2{6, 2.5f}));
    EXPECT_EQ(b - a, (KeshPoint2{2, 1.5f}));
    EXPECT_EQ(a * b, (KeshPoint2{8, 1}));
    EXPECT_EQ(b / a, (KeshPoint2{2, 4}));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.Equals(KeshPoint2{2, 0.5f}));
    EXPECT_EQ(a.ToString(), "2,0.5");
    // The cast cuts towards zero: -1.75 becomes -1, not -2.
    EXPECT_EQ((KeshPoint2{-1.75f, 3.9f}).IntX(), -1);
    EXPECT_EQ((KeshPoint2{-1.75f, 3.9f}).IntY(), 3);
    EXPECT_EQ(KeshPoint2(Vector3(1, 2, 3)), (KeshPoint2{1, 2}));
    // Equal points must hash alike, so the second one is dropped as a duplicate.
    std::unordered_set<KeshPoint2> set{a, KeshPoint2{2, 0.5f}};
    EXPECT_EQ(set.size(), 1u);

    KeshPoint3 p{1, 2, 3};
    EXPECT_EQ(p.ToString(), "1,2,3");
    EXPECT_EQ(KeshPoint3(Vector2{1, 2}), (KeshPoint3{1, 2, 0}));
    EXPECT_EQ(p.ToVector2(), (Vector2{1, 2}));
    EXPECT_EQ(p * KeshPoint3(2, 2, 2), (KeshPoint3{2, 4, 6}));
}

TEST(KeshCounter, NeverBelowZero) {
    KeshCounter counter;
    // An exit at zero is ignored. If it counted as -1, the two enters and one exit that follow
    // would come to 0 and HasCounter() would be false.
    counter.ExitOnce();
    EXPECT_FALSE(counter.HasCounter());
    counter.EnterOnce();
    counter.EnterOnce();
    counter.ExitOnce();
    EXPECT_TRUE(counter.HasCounter());
    counter.ExitOnce();
    counter.ExitOnce();
    EXPECT_EQ(counter.Count(), 0);
}

TEST(MathTool, ClampEdgeWithAndWithoutCycle) {
    struct Case {
        int value;
        bool cycle;
        int expected;
    };
    // With cycle on, a value past one edge jumps to the opposite edge; without it, the value stops
    // at the edge it crossed.
    for (Case c : {Case{11, true, 0}, Case{-1, true, 10}, Case{5, true, 5}, Case{11, false, 10}, Case{-1, false, 0}}) {
        int v = c.value;
        MathTool::ClampEdge(v, 0, 10, c.cycle);
        EXPECT_EQ(v, c.expected) << c.value << " " << c.cycle;
    }
    int inverted = 5;
    MathTool::ClampEdge(inverted, 8, 2);
    EXPECT_EQ(inverted, 8);  // min wins
    float f = 1.5f;
    // The jump goes to the edge itself and does not keep the excess: 1.5 becomes 0, not 0.5.
    MathTool::ClampEdge(f, 0.f, 1.f, true);
    EXPECT_FLOAT_EQ(f, 0);
}

TEST(MathTool, SignedAngleAboutACentre) {
    // The middle argument is the centre. A counter-clockwise turn from the first point to the last
    // is negative, clockwise is positive.
    EXPECT_NEAR(MathTool::GetPointAngle2D({1, 0, 0}, {0, 0, 0}, {0, 1, 0}), -90, 1e-4);
    EXPECT_NEAR(MathTool::GetPointAngle2D({1, 0, 0}, {0, 0, 0}, {0, -1, 0}), 90, 1e-4);
    EXPECT_NEAR(MathTool::GetPointAngle2D({3, 3, 0}, {2, 2, 0}, {1, 1, 0}), 180, 1e-3);
    // The first point lies on the centre and has no direction, so the angle is 0.
    EXPECT_FLOAT_EQ(MathTool::GetPointAngle2D({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0);
}

TEST(BezierGenerate, CurvePoints) {
    std::vector<Vector3> controls{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // No control points means no curve, reported as an empty optional. A single control point is
    // returned for any parameter.
    EXPECT_FALSE(BezierGenerate::CreatePoint(0.5f, {}).has_value());
    EXPECT_EQ(BezierGenerate::CreatePoint(0.3f, {{4, 4, 4}}), (Vector3{4, 4, 4}));
    // At 0.5 the three weights are 0.25, 0.5 and 0.25: x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    EXPECT_EQ(BezierGenerate::CreatePoint(0.5f, controls), (Vector3{1, 1, 0}));
    // A single sample is the start of the curve.
    EXPECT_EQ(BezierGenerate::GeneratePosArr(1, controls), (std::vector<Vector3>{{0, 0, 0}}));
    auto five = BezierGenerate::GeneratePosArr(Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{2, 0, 0}, 5);
    ASSERT_EQ(five.size(), 5u);
    // Five samples lie 0.25 apart, so index 2 is the parameter 0.5 from above.
    EXPECT_NEAR(five[2].y, 1, 1e-6);
    EXPECT_NEAR(five[4].x, 2, 1e-5);
}

class BezierGenerateTest : public test::EngineTest {};

TEST_F(BezierGenerateTest, DrawsTheCurveIntoTheLineRenderer) {
    auto place = [](const char* name, Vector3 p) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(p);
        return go->transform();
    };
    GameObject* host = GameObject::Create("Curve");
    auto* line = host->AddComponent<LineRenderer>();
    auto* curve = host->AddComponent<BezierGenerate>();
    // Three nodes put the parameters at 0, 0.5 and 1. The curve is only written when the frame is
    // stepped, so all the transforms are set before that.
    curve->nodeCount = 3;
    curve->beginTF = place("Begin", {0, 0, 0});
    curve->control01TF = place("Control", {1, 2, 0});
    curve->endTF = place("End", {2, 0, 0});
    Step();
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 1, 0}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{2, 0, 0}));
}

TEST(VectorParser, PiecesAndNumbers) {
    // Too few pieces give the zero vector and not a partly filled one.
    EXPECT_EQ(VectorParser::Vetor3Parse("1,2"), (Vector3{0, 0, 0}));
    // Each piece may carry other text around its number, and a minus sign directly before the
    // digits counts.
    EXPECT_EQ(VectorParser::Vetor2Parse("a1,b-2"), (Vector2{1, -2}));
    // An empty piece becomes 0 and pieces beyond the third are ignored.
    EXPECT_EQ(VectorParser::Vetor3Parse("1.5,,3,9"), (Vector3{1.5f, 0, 3}));
    EXPECT_EQ(VectorParser::Vetor4Parse("1,2,3,4"), (Vector4{1, 2, 3, 4}));
    struct Case {
        const char* text;
        float value;
    };
    // A number has to start with a digit after its optional sign, so ".5" reads as 5. A dot with
    // no digits after it is dropped, and text without digits gives 0.
    for (Case c : {Case{"x=12.5cm", 12.5f}, Case{"-3", -3}, Case{".5", 5}, Case{"", 0}, Case{"none", 0}, Case{"+7.", 7}})
        EXPECT_FLOAT_EQ(RegexHelper::FloatGet(c.text), c.value) << c.text;
}

}  // namespace

/*
 * Checks the stateless helpers of KeshTool against fixed inputs and expected results: angles,
 * plane geometry, bit masks, random choice, paging, time, text and starting a process. Most of the
 * cases run as plain tests, while those that build a GameObject run on the engine fixture. Two
 * tests replace the static clock hook Internal_LocalClock and must clear it again before they end,
 * since the hook outlives the test body. Tables of cases stream their input into the assertion, so
 * a failure tells which row broke.
 */
#include <gtest/gtest.h>

#include <any>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/util/KeshTool.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

// Wrapping lands in the half-open range from 0 to 360: -30 becomes 330, and whole turns such as
// 360, 720 and -360 all become 0.
TEST(KeshToolAngles, WrappingAndDirectionAngles) {
    struct Case {
        float value, expected;
    };
    for (Case c : {Case{-30, 330}, Case{720, 0}, Case{360, 0}, Case{45, 45}, Case{-360, 0}})
        EXPECT_FLOAT_EQ(KeshTool::RotationBetween360(c.value), c.expected) << c.value;

    // The expected angle belongs to the vector from the target back to the origin,
    // counter-clockwise from +x. A target of {0, 1} looks back along {0, -1}, which is 270, and
    // {1, 0} looks back along -x, which is 180. Equal points give 0.
    struct Direction {
        Vector2 to;
        float anger;
    };
    for (Direction d :
         {Direction{{0, 1}, 270}, Direction{{0, -1}, 90}, Direction{{1, 0}, 180}, Direction{{-1, 0}, 0}, Direction{{0, 0}, 0}})
        EXPECT_NEAR(KeshTool::PointToAnger({0, 0}, d.to), d.anger, 1e-4) << d.to.x << "," << d.to.y;

    // Here 0 means pointing up, so the result is the usual angle from +x minus 90: {1, 0} gives 0
    // - 90 and {0, -1} gives -90 - 90. The result is not wrapped, and a zero vector gives 0 rather
    // than -90.
    EXPECT_FLOAT_EQ(KeshTool::GetZAngleByDirection({1, 0}), -90);
    EXPECT_FLOAT_EQ(KeshTool::GetZAngleByDirection({0, -1}), -180);
    EXPECT_FLOAT_EQ(KeshTool::GetZAngleByDirection({0, 0}), 0);
    // This result is not wrapped either: straight up yields 360, so a caller comparing it with 0
    // has to wrap it first.
    EXPECT_FLOAT_EQ(KeshTool::GetRotationZ({0, 1}), 360);
}

// The goal is shifted by multiples of 360 until it is the closest equivalent to the current angle,
// so a turn towards it takes the short way. From 10 to 350 the answer is -10, a turn of 20 instead
// of 340; for 725 seen from 0, two turns come off and 5 remains.
TEST(KeshToolAngles, NearestRotationMovesTheGoalByWholeTurns) {
    struct Case {
        float current, goal, expected;
    };
    for (Case c : {Case{10, 350, -10}, Case{350, 0, 360}, Case{0, 0, 0}, Case{170, -90, 270}, Case{0, 725, 5}})
        EXPECT_FLOAT_EQ(KeshTool::GetNearestRotation(c.current, c.goal), c.expected) << c.current << " " << c.goal;
    // The vector form treats x, y and z independently, so one axis may move down a turn while
    // another moves up.
    EXPECT_EQ(KeshTool::GetNearestRotation(Vector3{10, 350, 0}, Vector3{350, 0, 0}), (Vector3{-10, 360, 0}));
}

TEST(KeshToolAngles, ReverseDirections) {
    EXPECT_EQ(KeshTool::GetReverseDir(KeshDirection::left), KeshDirection::right);
    EXPECT_EQ(KeshTool::GetReverseDir(KeshDirection::right), KeshDirection::left);
    EXPECT_EQ(KeshTool::GetReverseDir(KeshDirection::up), KeshDirection::down);
    EXPECT_EQ(KeshTool::GetReverseDir(KeshDirection::down), KeshDirection::up);
    EXPECT_EQ(KeshTool::GetReverseDir(KeshDirection::none), KeshDirection::none);
    // A number outside the named directions falls back to none instead of being passed through.
    EXPECT_EQ(KeshTool::GetReverseDir(static_cast<KeshDirection>(9)), KeshDirection::none);
}

TEST(KeshToolAngles, PointsTurnCounterClockwise) {
    // Angles are in degrees and y points up, so a quarter turn carries +x onto +y. The tolerance
    // is needed because the cosine of 90 degrees is not exactly 0 in floating point.
    Vector2 p = KeshTool::Rotation2Point({1, 0}, 90);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    // The second argument is the length: 180 degrees at length 2 ends at x = -2.
    Vector3 v = KeshTool::Vector3FromAngle(180, 2);
    EXPECT_NEAR(v.x, -2, 1e-5);
    EXPECT_NEAR(v.y, 0, 1e-5);
    EXPECT_FLOAT_EQ(KeshTool::Radian2Rotation(KeshTool::Rotation2Radian(57)), 57);
}

class KeshToolLookTest : public test::EngineTest {};

TEST_F(KeshToolLookTest, LookAtDirectionKeepsTheHeadingForAZeroDirection) {
    Transform* t = GameObject::Create("Arrow")->transform();
    KeshTool::LookAtDirection(t, {1, 0});
    EXPECT_NEAR(t->eulerAngles().z, 270, 1e-3);  // -90 as the engine reads it back
    // The third argument is added to the heading: {-1, 0} alone gives 180 - 90 = 90, and the extra
    // 10 makes it 100.
    KeshTool::LookAtDirection(t, {-1, 0}, 10);
    EXPECT_NEAR(t->eulerAngles().z, 100, 1e-3);
    // A zero direction has no heading, so the 100 from the previous call has to survive. Running
    // this after a non-zero rotation is what tells "kept" apart from "reset to 0".
    KeshTool::LookAtDirection(t, {0, 0});
    EXPECT_NEAR(t->eulerAngles().z, 100, 1e-3);
    KeshTool::LookAtDirection(t, {0, -1});
    EXPECT_NEAR(t->eulerAngles().z, 180, 1e-3);
}

TEST(KeshToolGeometry, TrianglesPolygonsAndAreas) {
    // The first six numbers are the three corners as x, y pairs and the last two are the point.
    // The slanted side is x + y = 4, so {1, 1} is inside and {3, 3} is outside.
    EXPECT_TRUE(KeshTool::pointInTriangle(0, 0, 4, 0, 0, 4, 1, 1));
    EXPECT_TRUE(KeshTool::pointInTriangle(0, 0, 4, 0, 0, 4, 2, 0));  // on an edge
    EXPECT_FALSE(KeshTool::pointInTriangle(0, 0, 4, 0, 0, 4, 3, 3));
    // The corners lie on one line, so there is no area; even a point on that line counts as
    // outside.
    EXPECT_FALSE(KeshTool::pointInTriangle(0, 0, 1, 1, 2, 2, 1, 1));  // degenerate
    // Only x and y decide: the point's z of 9 is far from the triangle's plane and does not
    // matter.
    EXPECT_TRUE(KeshTool::IsPointInTriangle({1, 1, 9}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));

    // A U shape: the notch is outside.
    std::vector<Vector2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The four points probe the left arm, the notch, the base below the notch and the space to the
    // right. The notch point lies inside the bounding box, so a test of the box alone would
    // wrongly accept it.
    EXPECT_TRUE(KeshTool::IsPositionInPoly(u, {0.5f, 2}));
    EXPECT_FALSE(KeshTool::IsPositionInPoly(u, {1.5f, 2}));
    EXPECT_TRUE(KeshTool::IsPositionInPoly(u, {1.5f, 0.5f}));
    EXPECT_FALSE(KeshTool::IsPositionInPoly(u, {4, 1}));

    // The area is given as centre and full size, so size 2 reaches 1 to each side and the border
    // itself counts as inside.
    EXPECT_TRUE(KeshTool::IsPointInArea(Vector2{1, 0}, Vector2{0, 0}, Vector2{2, 2}));  // on the border
    EXPECT_FALSE(KeshTool::IsPointInArea(Vector2{1.01f, 0}, Vector2{0, 0}, Vector2{2, 2}));
    // The trailing 0.5 widens the area: x may reach 1 + 0.5 = 1.5. In depth the size is 0, leaving
    // only the margin, so z = 1 is outside.
    EXPECT_TRUE(KeshTool::IsPointInArea(Vector3{1.5f, 0, 0}, Vector3{0, 0, 0}, Vector3{2, 2, 0}, 0.5f));
    EXPECT_FALSE(KeshTool::IsPointInArea(Vector3{0, 0, 1}, Vector3{0, 0, 0}, Vector3{2, 2, 0}, 0.5f));
}

TEST(KeshToolGeometry, SmoothCurveRunsFromFirstToLastControlPoint) {
    std::vector<Vector3> controls{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // The point count is the number of controls times the rounded smoothness, 3 * 2 = 6, with t
    // spread evenly from 0 to 1, so index 2 has t = 2 / 5. On the quadratic Bezier curve that
    // gives x = 2 * 0.4 * 0.6 * 1 + 0.16 * 2 = 0.8 and y = 0.48 * 2 = 0.96.
    auto curve = KeshTool::ExchangeSmoothCurve(controls, 2.5f);  // 2.5 rounds to 2: 6 points
    ASSERT_EQ(curve.size(), 6u);
    EXPECT_EQ(curve.front(), controls.front());
    EXPECT_EQ(curve.back(), controls.back());
    EXPECT_NEAR(curve[2].x, 0.8f, 1e-5);  // t = 0.4
    EXPECT_NEAR(curve[2].y, 0.96f, 1e-5);
    // Smoothness 0 must not be used as a plain factor, which would leave no points; a lone control
    // point comes back as itself.
    auto single = KeshTool::ExchangeSmoothCurve({{3, 4, 0}}, 0);
    EXPECT_EQ(single, (std::vector<Vector3>{{3, 4, 0}}));
}

class KeshToolPathTest : public test::EngineTest {};

TEST_F(KeshToolPathTest, NearestPathUsesWorldPoints) {
    GameObject* go = GameObject::Create("Poly");
    go->transform()->SetPosition({10, 0, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Paths are stored relative to the object at x = 10, so the second one spans x from 5 to 6 in
    // the world. Comparing the query with the unshifted points would pick the first path instead.
    poly->paths = {{{0, 0}, {1, 0}, {1, 1}}, {{-5, 0}, {-4, 0}, {-4, 1}}};
    Vector2 nearest;
    auto path = KeshTool::GetNearestPaths({6.2f, 0.9f}, poly, nearest);
    ASSERT_TRUE(path.has_value());
    // The two results use different spaces: the returned path keeps its local points, while the
    // nearest point is in world space, {-4, 1} + {10, 0} = {6, 1}.
    EXPECT_EQ(*path, poly->paths[1]);
    EXPECT_EQ(nearest, (Vector2{6, 1}));
    poly->paths.clear();
    EXPECT_FALSE(KeshTool::GetNearestPaths({0, 0}, poly).has_value());
}

TEST(KeshToolBits, FlagsAndMasks) {
    // BitCheck, BitAdd and BitDel count bits from 1, so bit 3 is the value 4 and bit 32 is the
    // sign bit. IsEnumValueInMask below counts from 0, so the two numberings must not be mixed.
    EXPECT_TRUE(KeshTool::BitCheck(4, 3));
    EXPECT_FALSE(KeshTool::BitCheck(4, 2));
    EXPECT_EQ(KeshTool::BitAdd(0, 1), 1);
    EXPECT_EQ(KeshTool::BitAdd(0, 32), static_cast<int>(0x80000000u));
    EXPECT_EQ(KeshTool::BitAdd(0, 33), 1);  // shifts modulo 32
    EXPECT_EQ(KeshTool::BitDel(7, 2), 5);
    EXPECT_TRUE(KeshTool::IsEnumValueInMask(0b1000, 3));
    EXPECT_FALSE(KeshTool::IsEnumValueInMask(0b1000, 2));
    // IsValueInMask asks whether all bits of the mask are set in the value. An empty mask demands
    // nothing, so it accepts these values; 0b1010 fails below because it lacks 0b0100.
    for (int x : {0, 1, -1, 12345}) EXPECT_TRUE(KeshTool::IsValueInMask(x, 0)) << x;
    EXPECT_TRUE(KeshTool::IsValueInMask(0b1110, 0b0110));
    EXPECT_FALSE(KeshTool::IsValueInMask(0b1010, 0b0110));
}

TEST(KeshToolRandom, SeededRangesRepeatAndStayInRange) {
    // An empty range returns its lower bound. Otherwise the upper bound is excluded, for integers
    // and floats alike.
    EXPECT_EQ(KeshTool::RandomRange(3, 3, 77), 3);
    EXPECT_EQ(KeshTool::RandomRange(0, 1000, 42), KeshTool::RandomRange(0, 1000, 42));
    EXPECT_FLOAT_EQ(KeshTool::RandomRange(0.f, 10.f, 42), KeshTool::RandomRange(0.f, 10.f, 42));
    for (int seed = 1; seed < 200; ++seed) {
        int i = KeshTool::RandomRange(-2, 3, seed);
        EXPECT_GE(i, -2);
        EXPECT_LT(i, 3);
        float f = KeshTool::RandomRange(1.f, 2.f, seed);
        EXPECT_GE(f, 1.f);
        EXPECT_LT(f, 2.f);
    }
    int unseeded = KeshTool::RandomRange(5, 8);
    EXPECT_GE(unseeded, 5);
    EXPECT_LT(unseeded, 8);
}

TEST(KeshToolRandom, DefaultSeedFoldsTheLocalTicks) {
    // 2020-01-01 00:00 local: 637134336000000000 ticks since the year 1.
    KeshTool::Internal_LocalClock = [] { return KeshTool::GetTimeStamp(2020, 1, 1); };
    // A tick is 100 ns: 1577836800 s * 10000000 plus the 621355968000000000 ticks before 1970
    // gives this number. The seed is its upper and lower 32 bits joined by OR.
    uint64_t ticks = 637134336000000000ull;
    EXPECT_EQ(KeshTool::DefaultSeed(), static_cast<int>(static_cast<uint32_t>(ticks >> 32) | static_cast<uint32_t>(ticks)));
    KeshTool::Internal_LocalClock = nullptr;
}

TEST(KeshToolRandom, ChoicesFromLists) {
    std::vector<int> values{10, 20, 30, 40};
    // A null or an empty list gives the default value of the element type. The type is spelled out
    // because it cannot be deduced from nullptr.
    EXPECT_EQ(KeshTool::GetRandomValueFromList<int>(nullptr), 0);
    std::vector<int> empty;
    EXPECT_EQ(KeshTool::GetRandomValueFromList(&empty), 0);
    int seeded = KeshTool::GetRandomValueFromList(&values, 9);
    EXPECT_EQ(seeded, KeshTool::GetRandomValueFromList(&values, 9));
    EXPECT_NE(std::find(values.begin(), values.end(), seeded), values.end());

    std::vector<std::any> untyped{std::any(std::string("only"))};
    EXPECT_EQ(KeshTool::GetRandomValueFromIList<std::string>(&untyped), "only");
    // A stored value of another type throws, whereas an empty std::any below counts as missing and
    // yields the default.
    EXPECT_THROW(KeshTool::GetRandomValueFromIList<int>(&untyped), std::bad_any_cast);
    std::vector<std::any> missing{std::any()};
    EXPECT_EQ(KeshTool::GetRandomValueFromIList<int>(&missing), 0);

    auto some = KeshTool::GetRandomValuesFromList(values, 3);
    ASSERT_EQ(some.size(), 3u);
    std::sort(some.begin(), some.end());
    // After sorting, equal neighbours would reveal an element picked twice. This works because the
    // source values are all different.
    EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
    // Asking for more than the list holds returns every element once.
    EXPECT_EQ(KeshTool::GetRandomValuesFromList(values, 9).size(), 4u);

    EXPECT_EQ(KeshTool::GetValueFromArray(values, 3), 40);
    EXPECT_EQ(KeshTool::GetValueFromArray(values, 4), 0);
    EXPECT_EQ(KeshTool::GetValueFromArray(values, -1), 0);
}

TEST(KeshToolPaging, PagesOfTwentyFiveItems) {
    std::vector<int> items(25);
    std::iota(items.begin(), items.end(), 0);
    // A null list reports one page but an empty list reports none. Otherwise a partly filled page
    // counts: 25 items at 10 per page make 3.
    EXPECT_EQ(KeshTool::GetListPageCount<int>(nullptr, 10), 1);
    std::vector<int> none;
    EXPECT_EQ(KeshTool::GetListPageCount(&none, 10), 0);
    EXPECT_EQ(KeshTool::GetListPageCount(&items, 10), 3);
    struct Case {
        int page;
        size_t size;
        int first;
    };
    // Pages start at 0, and page 2 holds the last 5 items. A page past the end is empty, so its -1
    // is never compared; a negative page is read as page 0.
    for (Case c : {Case{0, 10, 0}, Case{1, 10, 10}, Case{2, 5, 20}, Case{3, 0, -1}, Case{-1, 10, 0}}) {
        auto page = KeshTool::GetListFromPage(items, c.page, 10);
        ASSERT_EQ(page.size(), c.size) << c.page;
        if (!page.empty()) {
            EXPECT_EQ(page.front(), c.first) << c.page;
        }
    }
}

TEST(KeshToolTime, SecondsToHoursAndMinutes) {
    struct Case {
        float seconds;
        bool ceil;
        int hours, minutes;
    };
    for (Case c :
         {Case{3599, false, 0, 59}, Case{3599, true, 1, 0}, Case{-5, false, 0, 0}, Case{7260, false, 2, 1}, Case{61, true, 0, 2}}) {
        int h = -1, m = -1;
        KeshTool::SecondsToTime(c.seconds, c.ceil, h, m);
        EXPECT_EQ(h, c.hours) << c.seconds;
        EXPECT_EQ(m, c.minutes) << c.seconds;
    }
    int h = -1, m = -1;
    float s = -1;
    KeshTool::SecondsToTime(3725, h, m, s);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
    EXPECT_FLOAT_EQ(s, 5);
    KeshTool::SecondsToTime(-5, h, m, s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 0);
    EXPECT_FLOAT_EQ(s, 0);
}

TEST(KeshToolTime, TimeStampsAreCalendarSecondsSince1970) {
    EXPECT_DOUBLE_EQ(KeshTool::GetTimeStamp(1970, 1, 1), 0);
    // Day count: 30 * 365 + 7 leap days + 31 + 29 = 11017, times 86400, plus 45001.5 s for
    // 12:30:01.5. No time zone offset enters.
    EXPECT_DOUBLE_EQ(KeshTool::GetTimeStamp(2000, 3, 1, 12, 30, 1.5), 951913801.5);
}

TEST(KeshToolTime, StopwatchLogsSecondsWithThreeDecimals) {
    LogCapture log;
    double now = 1000;
    // The lambda refers to the local variable now, so the hook has to be cleared before this body
    // ends. That happens ahead of the ASSERT, which could return early.
    KeshTool::Internal_LocalClock = [&now] { return now; };
    KeshTool::TimeTool::BeginCountTime("");
    now += 1.25;
    KeshTool::TimeTool::EndCountTime("Load");
    // EndCountTime also restarts the measurement, so the next line reads 0.500 and not 1.750.
    now += 0.5;
    KeshTool::TimeTool::EndCountTime("Next");
    KeshTool::TimeTool::BeginCountTime("go");
    KeshTool::Internal_LocalClock = nullptr;
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "Load 1.250s");
    EXPECT_EQ(log.Lines()[1].text, "Next 0.500s");
    EXPECT_EQ(log.Lines()[2].text, "go");
}

TEST(KeshToolText, FillZeroAndFunctionNames) {
    EXPECT_EQ(KeshTool::FillZero(7, 3), "007");
    EXPECT_EQ(KeshTool::FillZero(1234, 3), "1234");
    // Padding works on the finished text, so the zero lands in front of the minus sign. Longer
    // numbers are not cut.
    EXPECT_EQ(KeshTool::FillZero(-5, 3), "0-5");
    EXPECT_EQ(KeshTool::GetFuncName(nullptr, "Run"), "<null>");
}

TEST(KeshToolText, RemoveRichTags) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"<b>bold</b>", "bold"},
        {"a<color=#ff0000>red</color>b", "aredb"},
        {"<b>two words</b>", "<b>two words</b>"},  // enclosed white space keeps the pair
        {"<i>x</i>,<i>y</i>", "x,y"},              // each pair alone: the text between pairs stays
        {"plain", "plain"},
        {"</b>", "</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeshTool::RemoveRichTags(c.input), c.expected) << c.input;
}

TEST(KeshToolSystem, ProcessCommandRunsWithoutAShell) {
    test::TempDir dir;
    // The file is looked for right after the call, so the call must not return before the program
    // has finished.
    ASSERT_TRUE(KeshTool::ProcessCommand("touch", "made.txt", dir.str(), true));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "made.txt"));
    // Shell syntax is passed as plain words.
    ASSERT_TRUE(KeshTool::ProcessCommand("touch", "a;touch b", dir.str(), true));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "a;touch"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a"));
    // Quoted words keep their blanks.
    ASSERT_TRUE(KeshTool::ProcessCommand("touch", R"("my notes.txt" 'it''s here' plain)", dir.str(), true));
    for (const char* made : {"my notes.txt", "its here", "plain"}) EXPECT_TRUE(std::filesystem::exists(dir.path() / made)) << made;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "\"my"));
    LogCapture log;
    // A program that cannot be started is reported by a false result and one logged error naming
    // it, not by an exception.
    EXPECT_FALSE(KeshTool::ProcessCommand("no-such-program-here", "", dir.str(), true));
    EXPECT_EQ(log.Count(LogType::Error, "no-such-program-here"), 1);
}

}  // namespace

#include "framework/media/drag/KeshDragAround.h"

#include <cmath>
#include <utility>
#include <vector>

#include "tests/framework/media/drag/DragFixture.h"

namespace drag_test {

// Records the angle hooks as (angle, count) pairs; shows `shown` degrees as its current angle.
class RecordingAround : public kesh::KeshDragAround {
    KESH_OBJECT(RecordingAround, kesh::KeshDragAround)
public:
    float shown = 0;
    std::vector<std::pair<float, int>> begins, moves, ends;
    float CurrentAngle() const override { return shown; }
    void OnDragAngleBeginHandle(float angle, int count) override { begins.emplace_back(angle, count); }
    void OnDragAngleMoveHandle(float angle, int count) override { moves.emplace_back(angle, count); }
    void OnDragAngleEndHandle(float angle, int count) override { ends.emplace_back(angle, count); }
};

}  // namespace drag_test

KESH_TYPE(drag_test::RecordingAround) {}

namespace {

using namespace kesh;
using drag_test::RecordingAround;

// The screen point at `degrees` on a circle of radius 2 around the world origin.
Vector2 At(float degrees) {
    float r = degrees * 3.14159265f / 180;
    return {960 + 200 * std::cos(r), 540 + 200 * std::sin(r)};
}

class KeshDragAroundTest : public test::DragTest {
protected:
    void SetUp() override {
        DragTest::SetUp();
        around = GameObject::Create("Dial")->AddComponent<RecordingAround>();
        around->fixAngle = false;
    }
    // Drags through the angles and returns the turn count after each move.
    std::vector<int> Counts(std::vector<float> path) {
        Begin(around->gameObject(), 1, At(path.front()));
        std::vector<int> counts;
        for (size_t i = 1; i < path.size(); ++i) {
            Move(around->gameObject(), 1, At(path[i]));
            counts.push_back(around->aroundCount);
        }
        End(around->gameObject(), 1, At(path.back()));
        return counts;
    }
    RecordingAround* around = nullptr;
};

TEST_F(KeshDragAroundTest, AnglesRunCounterClockwiseFromTheRightWithTheOffsets) {
    struct Case {
        float finger, offsetZ, offsetArg, expected;
    } cases[] = {{0, 0, 0, 0}, {90, 0, 0, 90}, {180, 0, 0, 180}, {270, 0, 0, 270}, {90, 30, 0, 120}, {90, 0, 120, 330}, {350, 20, 0, 10}};
    for (const Case& c : cases) {
        around->offsetAngleZ = c.offsetZ;
        EXPECT_NEAR(std::fmod(around->GetAngle(At(c.finger), c.offsetArg) + 0.01f, 360.f) - 0.01f, c.expected, 0.01f)
            << c.finger << " " << c.offsetZ << " " << c.offsetArg;
    }
    // On the anchor itself the direction is 0.
    around->offsetAngleZ = 0;
    EXPECT_NEAR(around->GetAngle({960, 540}, 0), 0, 1e-4);
}

TEST_F(KeshDragAroundTest, TurnsAreCountedOnlyForSmallStepsAcrossZero) {
    struct Case {
        std::vector<float> path;
        std::vector<int> counts;
    } cases[] = {
        {{20, 10, 350, 330}, {0, 1, 1}},    // clockwise through 0
        {{340, 350, 10, 30}, {0, -1, -1}},  // counter-clockwise through 360
        {{100, 350}, {0}},                  // a large jump counts nothing
        {{0, 350, 10}, {0, -1}},            // begun at exactly 0: the first move counts nothing
    };
    for (const Case& c : cases) EXPECT_EQ(Counts(c.path), c.counts) << c.path.front();
    EXPECT_EQ(around->cacheAngle, 0);
}

TEST_F(KeshDragAroundTest, FixAngleAlignsTheFingerWithTheShownAngle) {
    around->fixAngle = true;
    around->shown = 45;
    Begin(around->gameObject(), 1, At(90));
    ASSERT_EQ(around->begins.size(), 1u);
    EXPECT_NEAR(around->begins[0].first, 90, 0.01f);  // reported before alignment
    EXPECT_NEAR(around->cacheAngle, 45, 0.01f);
    EXPECT_NEAR(around->oldAngle, 45, 0.01f);
    Move(around->gameObject(), 1, At(100));
    EXPECT_NEAR(around->moves.back().first, 55, 0.01f);
    End(around->gameObject(), 1, At(100));
    EXPECT_NEAR(around->ends.back().first, 55, 0.01f);
    EXPECT_EQ(around->cacheAngle, 0);
}

}  // namespace

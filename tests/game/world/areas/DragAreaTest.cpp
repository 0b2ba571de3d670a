/*
 * Checks how a drag area moves its object when the drag handlers are called directly with finger
 * points, without real touch input. A table gives each case its axis, grab offset and bounds, and
 * the test compares the position after the begin call and again after the move call. A subclass
 * counts the hook calls, which shows whether a drag was accepted or ignored. The calls go begin,
 * move, end, as the offset is taken at the begin.
 */
#include "game/world/areas/DragArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class CountingDragArea : public DragArea {
    KESH_OBJECT(CountingDragArea, DragArea)
public:
    int begins = 0, moves = 0, ends = 0;
    void OnDragBegin() override { ++begins; }
    void OnDragMove() override { ++moves; }
    void OnDragEnd() override { ++ends; }
};

}  // namespace
}  // namespace kesh::test

// Stands outside the unnamed namespace and spells out the full type name.
KESH_TYPE(kesh::test::CountingDragArea) {}

namespace kesh::test {
namespace {

class DragAreaTest : public EngineTest {
protected:
    // A drag area whose finger points are world points: it measures on a flat plane at the origin.
    CountingDragArea* Area(EDragType type, bool useOffset, Vector3 at) {
        GameObject* plane = GameObject::Create("Plane", nullptr, true);
        GameObject* go = GameObject::Create("Handle");
        go->transform()->SetPosition(at);
        auto* area = go->AddComponent<CountingDragArea>();
        // The cast gives a RectTransform because the plane was created with true as the last
        // argument.
        area->canvasRect = dynamic_cast<RectTransform*>(plane->transform());
        area->dragType = type;
        area->useOffset = useOffset;
        return area;
    }
    static Transform* Mark(Vector3 at) {
        GameObject* go = GameObject::Create("Mark");
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

TEST_F(DragAreaTest, FollowsTheFingerOnItsAxesWithinItsBounds) {
    struct Case {
        const char* name;
        EDragType type;
        bool useOffset;
        Vector3 start;
        Vector2 begin, move;
        const Vector3* minPos;
        const Vector3* maxPos;
        Vector3 afterBegin, afterMove;
    };
    // With low 2 above high 1, a finger at 0 ends at 2, so the lower bound has the last word.
    const Vector3 maxX3(3, 10, 0), low(2, 2, 0), high(1, 1, 0);
    // In the offset row the object is grabbed at 0 while standing at 1, so the finger at y 3 puts
    // it at 4. In the first row x 5 is cut to 3, and y 1 and z 7 stay as they were.
    const Case cases[] = {
        {"horizontal capped at x 3", EDragType::Horizontal, false, {0, 1, 7}, {2, 5}, {5, 6}, nullptr, &maxX3, {2, 1, 7}, {3, 1, 7}},
        {"vertical with grab offset", EDragType::Vertical, true, {1, 1, 0}, {0, 0}, {4, 3}, nullptr, nullptr, {1, 1, 0}, {1, 4, 0}},
        {"crossed bounds: the lower wins", EDragType::Any, false, {0, 0, 0}, {0, 0}, {0, 0}, &low, &high, {0, 0, 0}, {2, 2, 0}},
        {"the start placement is not bounded", EDragType::Any, false, {0, 0, 0}, {5, 5}, {5, 5}, nullptr, &high, {5, 5, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingDragArea* area = Area(c.type, c.useOffset, c.start);
        // A null entry leaves that side without a bound.
        if (c.minPos) area->minPos = Mark(*c.minPos);
        if (c.maxPos) area->maxPos = Mark(*c.maxPos);
        area->OnDragBeginHandle(c.begin, c.begin);
        EXPECT_EQ(area->transform()->position(), c.afterBegin);
        area->OnDragMoveHandle(c.move, c.move - c.begin);
        EXPECT_EQ(area->transform()->position(), c.afterMove);
        area->OnDragEndHandle(c.move);
        // Each case builds a fresh area, so its counters start at zero.
        EXPECT_EQ(area->begins + area->moves + area->ends, 3);
    }
}

TEST_F(DragAreaTest, AnAreaThatIsNotControlableIgnoresDrags) {
    CountingDragArea* area = Area(EDragType::Any, false, {1, 1, 0});
    // Set before the begin call, so neither the position nor a hook may react.
    area->controlable = false;
    area->OnDragBeginHandle({4, 4}, {4, 4});
    area->OnDragMoveHandle({5, 5}, {1, 1});
    area->OnDragEndHandle({5, 5});
    EXPECT_EQ(area->transform()->position(), Vector3(1, 1, 0));
    EXPECT_EQ(area->begins + area->moves + area->ends, 0);
}

}  // namespace
}  // namespace kesh::test

// Ray casts, point and area queries by layer mask, and the 3D pick shapes.

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class PhysicsQueries : public EngineTest {
protected:
    // Two unit-height boxes on the x axis: "A" 2 wide at the origin (layer 8), "B" 1 wide at x = 4 (layer 9).
    void SetUp() override {
        EngineTest::SetUp();
        a = Box("A", {0, 0}, {2, 1}, 8);
        b = Box("B", {4, 0}, {1, 1}, 9);
    }
    static GameObject* Box(const char* name, Vector2 at, Vector2 size, int layer) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition(Vector3(at));
        go->AddComponent<BoxCollider2D>()->size = size;
        return go;
    }
    // Joins names in the order the hits came, so comparing with "A,B" checks the order as well as
    // the set.
    static std::string Names(const std::vector<RaycastHit2D>& hits) {
        std::string s;
        for (auto& h : hits) s += (s.empty() ? "" : ",") + h.collider->gameObject()->name;
        return s;
    }
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

// An origin inside a collider counts as a hit at distance 0, whatever the direction, and a ray
// with no length or no direction becomes a point test. From (2, 0) towards B the distance is 3.5 -
// 2 = 1.5, so a length of 1 misses and 3 hits.
TEST_F(PhysicsQueries, RaysHitAColliderContainingTheOriginFirst) {
    struct Case {
        const char* what;
        Vector2 origin, direction;
        float distance;
        const char* all;
        // -1 marks a case with no hit; zero is a real distance.
        float firstDistance;
    } cases[] = {
        {"from inside A", {0, 0}, {1, 0}, Physics2D::Infinity, "A,B", 0},
        {"from inside A, backwards", {0.5f, 0}, {-1, 0}, 10, "A", 0},
        {"zero-length ray is a point query", {4, 0}, {1, 0}, 0, "B", 0},
        {"zero direction is a point query", {0.2f, 0.1f}, {0, 0}, 5, "A", 0},
        {"from outside", {-5, 0}, {1, 0}, 100, "A,B", 4},
        {"too short to reach B", {2, 0}, {1, 0}, 1, "", -1},
        {"between them, towards B", {2, 0}, {1, 0}, 3, "B", 1.5f},
        {"misses above", {-5, 2}, {1, 0}, 100, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(Physics2D::RaycastAll(c.origin, c.direction, c.distance, Physics2D::AllLayers)), c.all);
        RaycastHit2D first = Physics2D::Raycast(c.origin, c.direction, c.distance, Physics2D::AllLayers);
        EXPECT_EQ(static_cast<bool>(first), c.firstDistance >= 0);
        if (first) {
            EXPECT_NEAR(first.distance, c.firstDistance, 1e-3f);
        }
    }
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 100, Physics2D::AllLayers);
    EXPECT_NEAR(hit.point.x, -1, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_EQ(hit.transform(), a->transform());
}

// A collider is found when the bit of its own layer is set. ~(1 << 8) has every bit but A's, so
// only B remains, and a mask of 0 finds nothing.
TEST_F(PhysicsQueries, LayerMaskExcludesLayers) {
    struct Case {
        int mask;
        const char* all;
    } cases[] = {
        {Physics2D::AllLayers, "A,B"}, {1 << 9, "B"}, {~(1 << 8), "B"}, {1 << 8, "A"}, {0, ""}, {1 << 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 100, c.mask)), c.all);
        // Point queries must agree with the ray: visiting A's centre before B's builds the names
        // in the same order, so one expected string serves both.
        std::string points;
        for (Vector2 p : {Vector2{0, 0}, Vector2{4, 0}})
            if (Collider2D* hit = Physics2D::OverlapPoint(p, c.mask)) points += (points.empty() ? "" : ",") + hit->gameObject()->name;
        EXPECT_EQ(points, c.all);
    }
}

TEST_F(PhysicsQueries, PointAreaAndCircleQueriesFollowTheShapes) {
    auto names = [](const std::vector<Collider2D*>& list) {
        std::string s;
        for (auto* c : list) s += (s.empty() ? "" : ",") + c->gameObject()->name;
        return s;
    };
    EXPECT_EQ(names(Physics2D::OverlapPointAll({0.99f, 0.49f})), "A");
    EXPECT_EQ(names(Physics2D::OverlapPointAll({1.01f, 0})), "");
    EXPECT_EQ(names(Physics2D::OverlapAreaAll({-0.5f, -0.2f}, {4, 0.2f})), "A,B");
    EXPECT_EQ(names(Physics2D::OverlapAreaAll({1.2f, -1}, {3.4f, 1})), "");
    // From x = 2.5 it is 1.5 to A's right edge and 1 to B's left edge, so a radius of 1.6 reaches
    // both and 1.1 only B.
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({2.5f, 0}, 1.6f)), "A,B");
    EXPECT_EQ(names(Physics2D::OverlapCircleAll({2.5f, 0}, 1.1f)), "B");
    // Queries see a moved transform without waiting for a step.
    b->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(names(Physics2D::OverlapPointAll({4, 0})), "");
    // Shape settings changed in place take effect at the next query.
    a->GetComponent<BoxCollider2D>()->size = {6, 1};
    EXPECT_EQ(names(Physics2D::OverlapPointAll({2.5f, 0})), "A");
    // Scale multiplies the size: 6 * 0.5 = 3 wide leaves A ending at x = 1.5, short of the point
    // it covered just before.
    a->transform()->SetLocalScale({0.5f, 1, 1});
    EXPECT_EQ(names(Physics2D::OverlapPointAll({2.5f, 0})), "");
    // A disabled collider is out of every query; a trigger is in unless queries skip triggers.
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    a->GetComponent<BoxCollider2D>()->SetEnabled(true);
    a->GetComponent<BoxCollider2D>()->isTrigger = true;
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsQueries, ShapesFollowScaleRotationAndPaths) {
    // A concave L: the notch at the upper right is outside.
    auto* l = GameObject::Create("L");
    // Paths are relative to the object, so the world point (1.5, 11.5) is (1.5, 1.5) in the L,
    // inside its bounds but in the notch.
    l->transform()->SetPosition({0, 10, 0});
    l->AddComponent<PolygonCollider2D>()->paths = {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};
    // A box turned by 45 degrees and scaled twice.
    auto* d = GameObject::Create("D");
    d->transform()->SetPosition({10, 10, 0});
    d->transform()->SetEulerAngles({0, 0, 45});
    // Side 2 turned by 45 degrees makes a diamond whose corners lie sqrt(2), about 1.414, from the
    // centre. So 1.3 straight up is inside, while (1.1, 1.1) from the centre lies beyond a slanted
    // edge.
    d->transform()->SetLocalScale({2, 2, 1});
    d->AddComponent<BoxCollider2D>();
    auto* cap = GameObject::Create("Cap");
    cap->transform()->SetPosition({20, 10, 0});
    // The rounded ends have radius 0.5 and centres 1 above and below the middle. (20.45, 11.45) is
    // about 0.64 from the upper centre (20, 11), so it is outside though within the 1 by 3 box.
    cap->AddComponent<CapsuleCollider2D>()->size = {1, 3};
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{0.5f, 10.5f}, true}, {{1.5f, 10.5f}, true},   {{0.5f, 11.5f}, true}, {{1.5f, 11.5f}, false},
        {{10, 11.3f}, true},   {{11.1f, 11.1f}, false}, {{20, 11.4f}, true},   {{20.45f, 11.45f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) != nullptr, c.inside);
    }
    Bounds bd = d->GetComponent<Collider2D>()->bounds();
    EXPECT_NEAR(bd.extents.x, std::sqrt(2.0f), 1e-3f);
    // A simple polygon of n points splits into n - 2 triangles, here 6 - 2 = 4; two points enclose
    // no area and give none.
    EXPECT_EQ(TriangulatePolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}).size(), 4u);
    EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 1}}).empty());
}

// The ray starts at z = -10. The unit cube at 5 has its front face at 4.5, a distance of 14.5, and
// the sphere of radius 1 at 10 is met at 9, a distance of 19.
TEST_F(PhysicsQueries, PickShapesIn3DNearestFirstWithinMask) {
    auto* near = GameObject::Create("Near");
    near->transform()->SetPosition({0, 0, 5});
    near->AddComponent<BoxCollider>();
    auto* far = GameObject::Create("Far");
    far->transform()->SetPosition({0, 0, 10});
    far->layer = 8;
    far->AddComponent<SphereCollider>()->radius = 1;
    Ray ray{{0, 0, -10}, {0, 0, 1}};
    auto hits = Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), near);
    EXPECT_NEAR(hits[0].distance, 14.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 19, 1e-3f);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(ray, hit, 100, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // A length of 10 ends at z = 0, before either shape.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 10, Physics::AllLayers));
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(Physics::Raycast(ray, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider->gameObject(), far);
}

}  // namespace
}  // namespace kesh::test

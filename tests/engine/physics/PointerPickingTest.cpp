// World objects with 2D colliders are found by the event system's world raycaster, topmost first.

#include "engine/input/Raycasters.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class PhysicsPicking : public EngineTest {};

TEST_F(PhysicsPicking, WorldRaycasterListsCollidersUnderThePointTopmostFirst) {
    // Screen and world coincide for this test.
    Physics2DRaycaster::SetScreenToWorld([](Vector2 p) { return p; });
    auto* camera = GameObject::Create("Camera")->AddComponent<Physics2DRaycaster>();
    struct Item {
        const char* name;
        int order, layer;
    } items[] = {{"Back", 1, 0}, {"Front", 5, 0}, {"Hidden", 9, 3}};
    for (const Item& it : items) {
        auto* go = GameObject::Create(it.name);
        go->layer = it.layer;
        go->AddComponent<BoxCollider2D>()->size = {2, 2};
        go->AddComponent<SpriteRenderer>()->sortingOrder = it.order;
    }
    // Clears bit 3, so Hidden is left out although its sorting order of 9 would put it first.
    camera->eventMask = ~(1 << 3);
    PointerEventData at(nullptr);
    // The boxes are 2 by 2 around the origin and so cover -1 to 1 on both axes: this point lies in
    // all three, (3, 3) in none.
    at.position = {0.5f, 0.5f};
    std::vector<RaycastResult> results;
    camera->Raycast(at, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject->name, "Front");
    EXPECT_EQ(results[1].gameObject->name, "Back");
    at.position = {3, 3};
    // Emptied first, so that a leftover of the previous cast can't be taken for a hit.
    results.clear();
    camera->Raycast(at, results);
    EXPECT_TRUE(results.empty());
    // The mapping is set through a static call and is not tied to this test's objects, so it is
    // put back here.
    Physics2DRaycaster::SetScreenToWorld(nullptr);
}

}  // namespace
}  // namespace kesh::test

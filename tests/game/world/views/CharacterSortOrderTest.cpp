/*
 * Checks that characters are layered by height: the lower one stands, the higher its renderer's
 * sorting order. The controller collects the items below its object, then in each frame gives each
 * enabled item's renderer an order worked out from its height relative to originPos. The tests
 * build a stage while it is inactive, activate it, step frames and read the orders back from the
 * renderers. The list of items and the renderer an item uses are refreshed at different moments,
 * which the last two tests tell apart.
 */
#include "game/world/views/CharacterSortOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class CharacterSortOrderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stage = GameObject::Create("Stage");
        // Kept inactive while a test adds its characters, because the controller takes its items
        // when it starts and would miss any added after that.
        stage->SetActive(false);
        controller = stage->AddComponent<CharacterSortOrderController>();
        controller->sortName = "Characters";
        GameObject* origin = GameObject::Create("Origin", stage->transform());
        controller->originPos = origin->transform();
    }
    // A character at height y whose renderer sits on a child.
    CharacterSortOrderItem* Character(const std::string& name, float y, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, (parent ? parent : stage)->transform());
        go->transform()->SetPosition(Vector3(0, y, 0));
        // The renderer is on a child, so the item has to search below its own object to find it.
        GameObject::Create("Body", go->transform())->AddComponent<SpriteRenderer>();
        return go->AddComponent<CharacterSortOrderItem>();
    }
    static int Order(CharacterSortOrderItem* item) { return item->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder; }

    GameObject* stage = nullptr;
    CharacterSortOrderController* controller = nullptr;
};

TEST_F(CharacterSortOrderTest, LowerCharactersAreDrawnInFront) {
    struct Case {
        float y;
        int order;
    };
    // (y - reference) x -100, halves to the even neighbour.
    const Case cases[] = {{-1, 100}, {0, 0}, {-0.5f, 50}, {0.2f, -20}, {-0.125f, 12}, {-0.375f, 38}};
    // The origin is at height 0, so -1 gives 100 and 0.2 gives -20. The halves show the rounding:
    // -0.125 gives 12.5, which goes down to 12, while -0.375 gives 37.5, which goes up to 38.
    std::vector<CharacterSortOrderItem*> items;
    for (const Case& c : cases) items.push_back(Character("C" + std::to_string(c.y), c.y));
    stage->SetActive(true);
    Step();
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(cases[i].y);
        EXPECT_EQ(Order(items[i]), cases[i].order);
        EXPECT_EQ(items[i]->render->sortingLayerName, "Characters");
    }
    // Every frame: a character that walks down comes forward.
    items[1]->transform()->SetPosition(Vector3(0, -2, 0));
    Step();
    EXPECT_EQ(Order(items[1]), 200);
}

TEST_F(CharacterSortOrderTest, ItemsAreTakenAtStartAndOnRestartOnly) {
    CharacterSortOrderItem* first = Character("First", -1);
    CharacterSortOrderItem* off = Character("Off", -1);
    // A disabled item is still collected but its renderer keeps the default order 0.
    off->isEnable = false;
    GameObject* empty = GameObject::Create("Empty", stage->transform());
    empty->AddComponent<CharacterSortOrderItem>();  // no renderer: skipped
    stage->SetActive(true);
    Step();
    EXPECT_EQ(Order(first), 100);
    EXPECT_EQ(Order(off), 0);
    // The disabled item and the one without a renderer are both in the list; they are passed over
    // when the orders are applied, not when the items are gathered.
    EXPECT_EQ(controller->items.size(), 3u);

    // Added after the start, so further frames leave it at 0 until ReStartControl() gathers the
    // items again.
    CharacterSortOrderItem* late = Character("Late", -1);
    Step(2);
    EXPECT_EQ(Order(late), 0);
    controller->ReStartControl();
    Step();
    EXPECT_EQ(Order(late), 100);
}

TEST_F(CharacterSortOrderTest, AHiddenRendererGivesWayToTheFirstShownOne) {
    CharacterSortOrderItem* item = Character("Walker", -1);
    Renderer* body = item->GetComponentInChildren<SpriteRenderer>(true);
    auto* other = GameObject::Create("Other", item->transform())->AddComponent<SpriteRenderer>();
    stage->SetActive(true);
    Step();
    ASSERT_EQ(item->render.get(), body);
    // The item holds on to its renderer while that is shown. Once it is hidden, the next frame
    // moves on to another shown renderer, which then receives the order.
    body->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(item->render.get(), other);
    EXPECT_EQ(other->sortingOrder, 100);
    // A destroyed renderer is never reached.
    Destroy(other->gameObject());
    // The first renderer is hidden and the second is gone, so there is none left to give; the
    // frames must pass without touching the destroyed one.
    Step(2);
    EXPECT_EQ(item->Render(), nullptr);
}

}  // namespace
}  // namespace kesh::test

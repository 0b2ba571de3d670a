/*
 * Checks small helpers around transforms, colours, maps and lists, then the two classes that sit
 * between game code and renderers. KeshSortingIntegration inspects a GameObject when it is
 * constructed and afterwards forwards order, layer, colour and alpha to the components found
 * there; the tests pin down which component receives what when several are present. RecordingGroup
 * stands in for a renderer group and stores the values it is sent, so they can be read back
 * directly. The last test follows visibility messages from a renderer to event handlers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/display/KeshSortingIntegration.h"
#include "framework/core/events/RendererEvent.h"
#include "framework/core/util/ColorExtension.h"
#include "framework/core/util/DictionaryExtension.h"
#include "framework/core/util/ListExtension.h"
#include "framework/core/util/TransformExtension.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// A renderer group that records what reaches it.
class RecordingGroup : public kesh::Component, public kesh::IRendererGroup {
    KESH_OBJECT(RecordingGroup, kesh::Component)
public:
    int order = 0;
    std::string layer;
    kesh::Color colour;
    // Starts at neither 0 nor 1, so reading 0.5 through the integration shows that the value came
    // from this group.
    float alpha = 0.5f;
    // Starts hidden because the integration answers visible when it has no group to ask; false can
    // therefore only come from here.
    bool visible = false;
    void SetSortingOrder(int o) override { order = o; }
    void SetSortingLayer(const std::string& name) override { layer = name; }
    void SetColour(kesh::Color c) override { colour = c; }
    void SetAlpha(float a) override { alpha = a; }
    float Alpha() const override { return alpha; }
    bool IsVisible() const override { return visible; }
    // Fixed and non-zero, so it cannot be confused with the default Bounds returned when nothing
    // is found.
    kesh::Bounds RenderBound() const override { return {{1, 2, 0}, {3, 4, 0}}; }
};

}  // namespace fixture

KESH_TYPE(fixture::RecordingGroup) {}

namespace {

using namespace kesh;
using fixture::RecordingGroup;

class TransformExtensionTest : public test::EngineTest {};

TEST_F(TransformExtensionTest, EachSetterChangesOneComponent) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved but neither turned nor scaled, so the child's world position is simply
    // its local one plus {10, 20, 0}. Mixing up the local and world helpers would show in x and y.
    parent->transform()->SetPosition({10, 20, 0});
    Transform* t = GameObject::Create("Child", parent->transform())->transform();
    t->SetLocalPosition({1, 2, 3});

    TransformExtension::SetLocalY(t, 5);
    EXPECT_EQ(t->localPosition(), (Vector3{1, 5, 3}));
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalY(t), 5);

    // World x = 0 under a parent at x = 10 means local x = -10. World y is 25 because local y was
    // set to 5 just before.
    TransformExtension::SetX(t, 0);
    EXPECT_EQ(t->position(), (Vector3{0, 25, 3}));
    EXPECT_FLOAT_EQ(TransformExtension::GetLocalX(t), -10);
    TransformExtension::SetZ(t, -1);
    EXPECT_FLOAT_EQ(TransformExtension::GetZ(t), -1);

    TransformExtension::SetLocalScaleX(t, 2);
    EXPECT_EQ(t->localScale(), (Vector3{2, 1, 1}));

    // Angles are read back within 0 to 360, so -90 returns as 270.
    TransformExtension::SetLocalAngleZ(t, -90);
    EXPECT_NEAR(t->localEulerAngles().z, 270, 1e-3);
    TransformExtension::SetAngleX(t, 0);  // writes back the engine's reading of y and z
    EXPECT_NEAR(t->eulerAngles().z, 270, 1e-3);
}

TEST(ColorExtension, HexTextBothWays) {
    EXPECT_EQ(ColorExtension::ToHex({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(ColorExtension::ToHex({1, 0.5f, 0, 1}), "FF8000FF");  // 127.5 rounds to 128
    EXPECT_EQ(ColorExtension::ToHex({0, 0, 0, 0}), "00000000");
    // The digit pairs are red, green, blue and alpha in that order; 80 is 128, and 128 / 255 is
    // about 0.50196.
    Color c = ColorExtension::HexToColor("00FF0080");
    EXPECT_FLOAT_EQ(c.r, 0);
    EXPECT_FLOAT_EQ(c.g, 1);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 0.5019608f, 1e-7);
    // The round trip is exact only because these channels fall on whole bytes: 0.2, 0.4, 0.6 and
    // 0.8 times 255 are 51, 102, 153 and 204. A value like 0.5 would come back as 128 / 255.
    EXPECT_EQ(ColorExtension::HexToColor(ColorExtension::ToHex({0.2f, 0.4f, 0.6f, 0.8f})), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(ColorExtension::HexToColor("FF"), (Color{1, 0, 0, 0}));  // short text: the rest stays 0
}

TEST(DictionaryExtension, ToleratesMissingMapsAndReplaces) {
    // All three helpers take the map by pointer and accept null: reading returns the fallback,
    // while writing and removing do nothing.
    std::map<std::string, int>* missing = nullptr;
    EXPECT_EQ(DictionaryExtension::GetData(missing, "a", 7), 7);
    DictionaryExtension::SetData(missing, "a", 1);
    DictionaryExtension::RemoveData(missing, "a");

    std::unordered_map<std::string, int> map;
    DictionaryExtension::SetData(&map, "a", 1);
    // A second write to the same key replaces the value, so the size stays 1.
    DictionaryExtension::SetData(&map, "a", 2);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(DictionaryExtension::GetData(&map, "a", 0), 2);
    EXPECT_EQ(DictionaryExtension::GetData(&map, "b", -1), -1);
    // Removing an absent key has no effect.
    DictionaryExtension::RemoveData(&map, "b");
    DictionaryExtension::RemoveData(&map, "a");
    EXPECT_TRUE(map.empty());
}

TEST(ListExtension, SwapExchangesTwoElements) {
    std::vector<int> list{1, 2, 3};
    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    // Swapping an element with itself must leave the list as it was.
    ListExtension::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

class KeshSortingIntegrationTest : public test::EngineTest {};

TEST_F(KeshSortingIntegrationTest, RendererGroupAloneTakesOrderLayerColourAlphaAndVisibility) {
    GameObject* go = GameObject::Create("Group");
    auto* group = go->AddComponent<RecordingGroup>();
    KeshSortingIntegration sorting(go);
    // The error is logged even though a renderer group is present: such a group alone does not
    // count as a render object. The integration stays usable, and the calls below still reach the
    // group. The object's name ends the message.
    EXPECT_EQ(log.Count(LogType::Error, "未找到对应的Render对象！Group"), 1);
    sorting.SetSortingOrder(9);
    sorting.SetSortingLayerName("Front");
    sorting.SetRenderColor({0, 1, 0, 1});
    EXPECT_FLOAT_EQ(sorting.Alpha(), 0.5f);
    sorting.SetAlpha(0.25f);
    EXPECT_EQ(group->order, 9);
    EXPECT_EQ(group->layer, "Front");
    EXPECT_EQ(group->colour, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(sorting.Alpha(), 0.25f);
    EXPECT_FALSE(sorting.IsVisible());
    group->visible = true;
    EXPECT_TRUE(sorting.IsVisible());
    EXPECT_EQ(sorting.RenderBound(), (Bounds{{1, 2, 0}, {3, 4, 0}}));

    // Beside a sprite the group still takes the alpha; the colour reaches both.
    GameObject* both = GameObject::Create("Both");
    auto* sprite = both->AddComponent<SpriteRenderer>();
    auto* second = both->AddComponent<RecordingGroup>();
    KeshSortingIntegration mixed(both);
    // Alpha is set before the colour here, and the group keeps 0.75 since SetColour and SetAlpha
    // record into separate fields. The sprite ends with the alpha of the colour written last.
    mixed.SetAlpha(0.75f);
    mixed.SetRenderColor({1, 0, 0, 1});
    // Unlike the colour, the order goes to a single receiver: the group takes 3 and the sprite
    // stays at 0.
    mixed.SetSortingOrder(3);
    EXPECT_FLOAT_EQ(second->alpha, 0.75f);
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->colour, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->order, 3) << "the group comes before the renderer";
    EXPECT_EQ(sprite->sortingOrder, 0);
    // The group was still reporting hidden, so a true result afterwards can only be the default.
    // The pointers sprite and second must not be used past this point.
    Destroy(both);
    Step();
    EXPECT_TRUE(mixed.IsVisible()) << "a destroyed group is no longer asked";
}

TEST_F(KeshSortingIntegrationTest, SortingGroupWinsAndTheRendererIsNotLookedUp) {
    GameObject* go = GameObject::Create("Grouped");
    auto* group = go->AddComponent<SortingGroup>();
    auto* sprite = go->AddComponent<SpriteRenderer>();
    // A colour other than white makes the RenderColor check below meaningful: white there proves
    // that the sprite was not consulted.
    sprite->color = {1, 0, 0, 0.5f};
    KeshSortingIntegration sorting(go);
    sorting.SetSortingOrder(4);
    sorting.SetSortingLayerName("Front");
    EXPECT_EQ(group->sortingOrder, 4);
    EXPECT_EQ(group->sortingLayerName, "Front");
    // Only the sorting group changes; the sprite beside it keeps its own order and layer.
    EXPECT_EQ(sprite->sortingOrder, 0);
    EXPECT_EQ(sprite->sortingLayerName, "Default");
    EXPECT_EQ(sorting.RenderColor(), Color::white());
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

TEST_F(KeshSortingIntegrationTest, ASpriteRendererCarriesOrderAndColour) {
    GameObject* go = GameObject::Create("Single");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    KeshSortingIntegration sorting(go);
    sorting.SetSortingOrder(9);
    // Only the alpha channel is replaced, so the sprite's white red, green and blue values remain.
    sorting.SetAlpha(0.25f);
    EXPECT_EQ(sprite->sortingOrder, 9);
    EXPECT_EQ(sorting.SortingOrder(), 9);
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0.25f}));
    EXPECT_FLOAT_EQ(sorting.Alpha(), 0.25f);
}

TEST_F(KeshSortingIntegrationTest, MissingTargetOrRendererLogs) {
    // A null target is reported through the log, and construction still completes.
    KeshSortingIntegration none(nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "对象不可未空!"), 1);
    GameObject* bare = GameObject::Create("Bare");
    KeshSortingIntegration empty(bare);
    EXPECT_EQ(log.Count(LogType::Error, "未找到对应的Render对象！Bare"), 1);
    // With nothing to forward to, the getters return neutral values: order 0, an empty layer name,
    // default bounds and visible. Callers therefore need no check of their own before reading.
    EXPECT_EQ(empty.SortingOrder(), 0);
    EXPECT_EQ(empty.SortingLayerName(), "");
    EXPECT_EQ(empty.RenderBound(), Bounds{});
    EXPECT_TRUE(empty.IsVisible());
}

class RendererEventTest : public test::EngineTest {};

TEST_F(RendererEventTest, VisibilityMessagesBecomeEvents) {
    GameObject* go = GameObject::Create("Seen");
    // The renderer and RendererEvent share one GameObject; a visibility change on the first is
    // expected to raise the events of the second.
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* events = go->AddComponent<RendererEvent>();
    std::vector<std::string> heard;
    int owner = 0;
    events->On_BecameVisible += SimpleHandle(&owner, "shown", [&heard] { heard.push_back("visible"); });
    events->On_BecameInvisible += SimpleHandle(&owner, "hidden", [&heard] { heard.push_back("invisible"); });
    EngineAccess::SetVisible(renderer, true);
    EngineAccess::SetVisible(renderer, false);
    // Both handlers append to the same list, so this one comparison checks the order of the events
    // and that each fired exactly once.
    EXPECT_EQ(heard, (std::vector<std::string>{"visible", "invisible"}));
}

}  // namespace

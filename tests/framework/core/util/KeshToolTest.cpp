/*
 * Exercises the KeshTool helpers on small object trees built by the fixture: switching branches on
 * and off, cloning and cleaning, named messages, layer masks, bounds, camera conversions, picking
 * and field copying. Make and MainCamera set up the scene, and most tests then compare the
 * objects' own state before and after one call. Reflection helpers depend on the types registered
 * below, since they find methods and fields by name. Helpers that pick or convert depend on a
 * camera tagged as the main one, on screen size and on layers. Null arguments are passed in many
 * places because the helpers accept them without failing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/core/Record.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "framework/core/util/KeshTool.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Hears a named message.
class PingedByName : public kesh::MonoBehaviour {
    KESH_OBJECT(PingedByName, kesh::MonoBehaviour)
public:
    // Keeps every value received, so a test can tell one delivery from two.
    void Ping(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

struct CopySource : kesh::Record {
    KESH_OBJECT(CopySource, kesh::Record)
public:
    int count = 0;
    std::string label;
    float sourceOnly = 0;
};

// Shares count and label with CopySource but declares them in the other order, so copying by
// position would mix them up.
struct CopyTarget : kesh::Record {
    KESH_OBJECT(CopyTarget, kesh::Record)
public:
    std::string label = "old";
    int count = 0;
    int targetOnly = 7;
};

}  // namespace fixture

// The message test calls Ping by its text name, so the method has to be registered under that
// name.
KESH_TYPE(fixture::PingedByName) { t.Method("Ping", &fixture::PingedByName::Ping); }
KESH_TYPE(fixture::CopySource) { KESH_FIELDS(fixture::CopySource, count, label, sourceOnly); }
KESH_TYPE(fixture::CopyTarget) { KESH_FIELDS(fixture::CopyTarget, label, count, targetOnly); }

namespace {

using namespace kesh;

class KeshToolTest : public test::EngineTest {
protected:
    // The active flag is set on the new object alone. A child made active under an inactive parent
    // keeps its own flag on while it is still inactive in the hierarchy.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->SetActive(active);
        return go;
    }
    // Camera::main() goes by the tag. At z = -10 the camera has the z = 0 plane 10 units in front
    // of it, the depth expected in the conversion test.
    Camera* MainCamera() {
        GameObject* go = Make("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        return go->AddComponent<Camera>();
    }
    // Reads each object's own flag, not its state in the hierarchy, so changes to children show up
    // whatever the parent is.
    static std::vector<bool> ActiveSelf(const std::vector<GameObject*>& objects) {
        std::vector<bool> states;
        for (auto* o : objects) states.push_back(o->activeSelf());
        return states;
    }
};

TEST_F(KeshToolTest, ActivateSwitchesOnBranchesWhoseChildrenAreAllOff) {
    GameObject* root = Make("Root", nullptr, false);
    GameObject* a = Make("A", root, false);
    GameObject* a1 = Make("A1", a, false);
    GameObject* a2 = Make("A2", a, false);
    GameObject* b = Make("B", root, false);
    GameObject* b1 = Make("B1", b, true);
    GameObject* b2 = Make("B2", b, false);

    // The same rule applies level by level. A and B are both off, so the root switches both on and
    // the check repeats inside each of them.
    KeshTool::SetActive(root, true);

    // A's children were all off, so they come on; B already had one child on and keeps its state.
    EXPECT_EQ(ActiveSelf({root, a, a1, a2, b, b1, b2}),
              (std::vector<bool>{true, true, true, true, true, true, false}));
}

TEST_F(KeshToolTest, ActivateLeavesChildrenAloneWhenOneIsOnOrWithoutCompatibility) {
    GameObject* root = Make("Root", nullptr, false);
    GameObject* on = Make("On", root, true);
    GameObject* off = Make("Off", root, false);
    KeshTool::Activate(root->transform(), true);
    EXPECT_EQ(ActiveSelf({root, on, off}), (std::vector<bool>{true, true, false}));

    GameObject* plain = Make("Plain", nullptr, false);
    GameObject* child = Make("Child", plain, false);
    // With the third argument false only the object itself is switched, even though all its
    // children are off.
    KeshTool::SetActive(plain, true, false);
    EXPECT_EQ(ActiveSelf({plain, child}), (std::vector<bool>{true, false}));
}

TEST_F(KeshToolTest, SetActiveChildrenSwitchesEachChildAlone) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root, false);
    GameObject* grandchild = Make("Grandchild", child, false);
    // Just the direct children are set. The grandchild keeps its flag, in contrast to SetActive,
    // which would have gone on into a branch that is all off.
    KeshTool::SetActiveChildren(root, true);
    EXPECT_EQ(ActiveSelf({root, child, grandchild}), (std::vector<bool>{true, true, false}));
    KeshTool::SetActiveChildren(root, false);
    EXPECT_EQ(ActiveSelf({root, child, grandchild}), (std::vector<bool>{true, false, false}));
    KeshTool::SetActive(nullptr, true);  // tolerated
}

TEST_F(KeshToolTest, IsActiveNeedsTheWholeHierarchyAndAnEnabledBehaviour) {
    GameObject* root = Make("Root", nullptr, false);
    GameObject* child = Make("Child", root, true);
    auto* camera = child->AddComponent<Camera>();
    // The child's own flag is on, but its inactive root makes the answer false.
    EXPECT_FALSE(KeshTool::IsActive(child));
    root->SetActive(true);
    EXPECT_TRUE(KeshTool::IsActive(child));
    EXPECT_TRUE(KeshTool::IsActive(camera));
    camera->SetEnabled(false);
    EXPECT_FALSE(KeshTool::IsActive(camera));
    // A bare nullptr would fit both overloads, so the casts choose one.
    EXPECT_FALSE(KeshTool::IsActive(static_cast<GameObject*>(nullptr)));
    EXPECT_FALSE(KeshTool::IsActive(static_cast<Behaviour*>(nullptr)));
}

TEST_F(KeshToolTest, HierarchyPathsAndChildTests) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    // Names run from the root down, joined by backslashes; a null object gives an empty string.
    EXPECT_EQ(KeshTool::GetHierarchy(c), "A\\B\\C");
    EXPECT_EQ(KeshTool::GetHierarchy(a), "A");
    EXPECT_EQ(KeshTool::GetHierarchy(nullptr), "");

    EXPECT_TRUE(KeshTool::IsChild(a, c));
    // An object counts as its own child. The parent is the first argument, so swapping the
    // arguments gives false.
    EXPECT_TRUE(KeshTool::IsChild(b, b));
    EXPECT_FALSE(KeshTool::IsChild(c, a));
    EXPECT_FALSE(KeshTool::IsChild(nullptr, c));
    EXPECT_FALSE(KeshTool::IsChild(a, nullptr));
}

TEST_F(KeshToolTest, InstanceKeepsTheTemplatesLocalPlacementUnderTheNewParent) {
    // The old parent is moved and scaled so that local and world placement differ: the item's
    // local (1, 2) is world (5 + 3 * 1, 5 + 3 * 2) = (8, 11). A copy that kept world placement
    // would fail the checks below.
    GameObject* oldParent = Make("OldParent");
    oldParent->transform()->SetPosition({5, 5, 0});
    oldParent->transform()->SetLocalScale({3, 3, 1});
    GameObject* original = Make("Item", oldParent);
    original->transform()->SetLocalPosition({1, 2, 0});
    original->transform()->SetLocalEulerAngles({0, 0, 30});
    original->transform()->SetLocalScale({2, 2, 1});
    original->AddComponent<fixture::PingedByName>();

    GameObject* newParent = Make("NewParent");
    newParent->transform()->SetPosition({-10, 0, 0});
    newParent->transform()->SetLocalEulerAngles({0, 0, 90});

    // Clones the object and returns the requested component of the copy. The new parent's own
    // position and its 90 degree turn must not leak into the local values.
    auto* copy = KeshTool::Instance<fixture::PingedByName>(original, newParent->transform());
    ASSERT_NE(copy, nullptr);
    Transform* t = copy->transform();
    EXPECT_EQ(t->parent(), newParent->transform());
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_NEAR(t->localEulerAngles().z, 30, 1e-3);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 1}));
    // The template carries no Camera, so there is no component to return. A null parent is
    // accepted.
    EXPECT_EQ(KeshTool::Instance<Camera>(original, nullptr), nullptr);
}

TEST_F(KeshToolTest, ResetTransformCopiesRectOffsetsOnlyBetweenRectTransforms) {
    GameObject* from = GameObject::Create("From", nullptr, true);
    auto* fromRect = static_cast<RectTransform*>(from->transform());
    // With the anchors stretched to the parent's corners, the offsets measure the distance from
    // the parent's edges. Both rectangles use the same anchors so that equal offsets mean equal
    // placement.
    fromRect->anchorMin = {0, 0};
    fromRect->anchorMax = {1, 1};
    fromRect->SetOffsetMin({10, 20});
    fromRect->SetOffsetMax({-30, -40});
    GameObject* to = GameObject::Create("To", nullptr, true);
    auto* toRect = static_cast<RectTransform*>(to->transform());
    toRect->anchorMin = {0, 0};
    toRect->anchorMax = {1, 1};
    // The target comes first and the source second.
    KeshTool::ResetTransform(toRect, fromRect);
    EXPECT_EQ(toRect->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(toRect->offsetMax(), (Vector2{-30, -40}));

    KeshTool::ResetRectTransformOffset(toRect);
    EXPECT_EQ(toRect->offsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(toRect->offsetMax(), (Vector2{0, 0}));
}

TEST_F(KeshToolTest, CleanChildrenDetachesAtOnceAndDestroysAtTheEndOfTheFrame) {
    GameObject* root = Make("Root");
    // Held through Ptr because the objects are destroyed later in the test. Ptr then tests false,
    // whereas a raw pointer would dangle.
    Ptr<GameObject> first(Make("First", root));
    Ptr<GameObject> second(Make("Second", root));
    KeshTool::CleanChildren(root->transform());
    // The children are detached at once, so code in the same frame can already add new ones. The
    // objects themselves live until the frame ends, which Step() brings about.
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    KeshTool::CleanChildren(nullptr);
}

TEST_F(KeshToolTest, FindInParentsIsNearestFirst) {
    GameObject* a = Make("A");
    auto* top = a->AddComponent<fixture::PingedByName>();
    GameObject* b = Make("B", a);
    auto* near = b->AddComponent<fixture::PingedByName>();
    GameObject* c = Make("C", b);
    // The search begins at the object itself and climbs. C has no such component, so B's is found
    // before A's.
    EXPECT_EQ(KeshTool::FindInParents<fixture::PingedByName>(c), near);
    // Starting at A's own transform finds A's component, so the starting object is included.
    EXPECT_EQ(KeshTool::FindInParents<fixture::PingedByName>(a->transform()), top);
    EXPECT_EQ(KeshTool::FindInParents<Camera>(c), nullptr);
    EXPECT_EQ(KeshTool::FindInParents<fixture::PingedByName>(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(KeshToolTest, NativeSendMessageReachesEveryHandlerOfTheNamedObject) {
    GameObject* receiver = Make("Receiver");
    auto* one = receiver->AddComponent<fixture::PingedByName>();
    auto* two = receiver->AddComponent<fixture::PingedByName>();
    receiver->AddComponent<Camera>();  // no handler: not an error
    // The object is looked up by name and each component that has the method is called once. An
    // unknown object name, as in the next call, is passed over without an error.
    KeshTool::NativeSendMessage("Receiver", "Ping", MethodArg{4});
    KeshTool::NativeSendMessage("Nobody", "Ping", MethodArg{5});
    EXPECT_EQ(one->heard, (std::vector<int>{4}));
    EXPECT_EQ(two->heard, (std::vector<int>{4}));
    EXPECT_EQ(log.Count(LogType::Error, ""), 0);
}

// TurnTriggers is a template that works with any type offering these two methods. Both fakes write
// into one shared list, which makes the order across triggers visible.
struct FakeTrigger {
    std::string name;
    std::vector<std::string>* calls;
    void TurnOn() { calls->push_back(name + " on"); }
    void TurnOff() { calls->push_back(name + " off"); }
};

TEST(KeshToolTriggers, TurnTriggersInOrderSkippingMissingOnes) {
    std::vector<std::string> calls;
    FakeTrigger a{"a", &calls}, b{"b", &calls};
    std::vector<FakeTrigger*> triggers{&a, nullptr, &b};
    KeshTool::TurnTriggers(&triggers, true);
    KeshTool::TurnTriggers(&triggers, false);
    // A null list does nothing. The type has to be written out because it cannot be deduced from
    // nullptr.
    KeshTool::TurnTriggers<FakeTrigger>(nullptr, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a on", "b on", "a off", "b off"}));
}

TEST_F(KeshToolTest, SetColliderTriggerReachesActiveDescendantsOnlyWhenAsked) {
    GameObject* root = Make("Root");
    auto* own = root->AddComponent<BoxCollider2D>();
    auto* child = Make("Child", root)->AddComponent<CircleCollider2D>();
    auto* hidden = Make("Hidden", root, false)->AddComponent<BoxCollider2D>();
    // Without the third argument only the object's own collider changes. With it, descendants
    // follow, except those that are inactive.
    KeshTool::SetColliderTrigger(root, true);
    EXPECT_TRUE(own->isTrigger);
    EXPECT_FALSE(child->isTrigger);
    KeshTool::SetColliderTrigger(root, true, true);
    EXPECT_TRUE(child->isTrigger);
    EXPECT_FALSE(hidden->isTrigger);
    KeshTool::SetColliderTrigger(nullptr, true, true);
}

TEST_F(KeshToolTest, LayerMasks) {
    // Layer 2 is bit 2, which is already set, so adding it again changes nothing.
    EXPECT_EQ(KeshTool::AddToLayerMask(0b100, 2), 0b100);
    EXPECT_EQ(KeshTool::AddToLayerMask(KeshTool::AddToLayerMask(0, 5), 5), 1 << 5);
    // Layer 31 is the sign bit, so the mask is a negative int although just one layer is in it.
    EXPECT_EQ(KeshTool::AddToLayerMask(0, 31), static_cast<int>(0x80000000u));
    EXPECT_EQ(KeshTool::RemoveFromLayerMask(0b110, 1), 0b100);
    // Removing a layer that is not in the mask must leave it alone; flipping the bit would add the
    // layer instead.
    EXPECT_EQ(KeshTool::RemoveFromLayerMask(0b100, 1), 0b100);
    EXPECT_TRUE(KeshTool::IsInLayerMask(3, 1 << 3));
    EXPECT_FALSE(KeshTool::IsInLayerMask(3, 1 << 4));
    // -1 has all 32 bits set and so includes layer 31.
    EXPECT_TRUE(KeshTool::IsInLayerMask(31, -1));

    GameObject* go = Make("Layered");
    EXPECT_TRUE(KeshTool::IsInLayerMask(go, "Default"));
    // A name that belongs to no layer never matches here, not even when the layer asked about is
    // -1, as in the next line.
    EXPECT_FALSE(KeshTool::IsInLayerMask(go, "NoSuchLayer"));
    EXPECT_FALSE(KeshTool::IsInLayerMask(-1, "NoSuchLayer"));
    go->layer = 4;
    EXPECT_FALSE(KeshTool::IsInLayerMask(go, "Default"));
    // The integer overload expects a mask, so the layer number is shifted into a bit first.
    EXPECT_TRUE(KeshTool::IsInLayerMask(go, 1 << go->layer));
}

TEST_F(KeshToolTest, BoundsStartFromTheZeroBoxWhenTheFirstElementIsMissing) {
    GameObject* far = Make("Far");
    far->transform()->SetPosition({5, 5, 0});
    auto* renderer = far->AddComponent<SpriteRenderer>();
    // The first element seeds the box. As it is null, the box starts empty at the origin and grows
    // to take in the renderer at (5, 5), so the result covers the origin too.
    std::vector<Renderer*> renderers{nullptr, renderer};
    Bounds box = KeshTool::GetRendersBounds(&renderers);
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_TRUE(box.Contains({5, 5, 0}));
    EXPECT_EQ(KeshTool::GetRendersBounds(static_cast<const std::vector<Renderer*>*>(nullptr)), Bounds{});

    // Each box is given as centre and size: the first spans 0 to 2 on both axes, the second 3 to 5
    // on x and -1 to 1 on y. Together they span 0 to 5 and -1 to 2.
    std::vector<Bounds> parts{Bounds({1, 1, 0}, {2, 2, 0}), Bounds({4, 0, 0}, {2, 2, 0})};
    Bounds combined = KeshTool::CombineBounds(&parts);
    EXPECT_EQ(combined.min(), (Vector3{0, -1, 0}));
    EXPECT_EQ(combined.max(), (Vector3{5, 2, 0}));
}

TEST_F(KeshToolTest, BoundsOfAHierarchyCombineRenderersAndColliders) {
    GameObject* root = Make("Root");
    root->transform()->SetPosition({2, 0, 0});
    root->AddComponent<SpriteRenderer>();
    GameObject* child = Make("Child", root);
    child->transform()->SetPosition({-3, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    // The collider is 2 wide around x = -3 and reaches from -4 to -2, with its top at y = 1. The
    // renderer at x = 2 supplies the right edge, so leaving out either kind would fail.
    Bounds all = KeshTool::GetRendersBounds(root->transform(), false);
    EXPECT_NEAR(all.min().x, -4, 1e-4);
    EXPECT_NEAR(all.max().x, 2, 1e-4);
    EXPECT_NEAR(all.max().y, 1, 1e-4);
}

TEST_F(KeshToolTest, ScreenAndWorldConversionsThroughTheMainCamera) {
    Camera* camera = MainCamera();
    ASSERT_EQ(Camera::main(), camera);
    // The screen centre (960, 540) is the world origin and 100 pixels make one unit: (860, 340) is
    // 100 left and 200 down, so (-1, -2). Each case is converted back as well.
    struct Case {
        Vector2 screen;
        Vector3 world;
    } cases[] = {{{960, 540}, {0, 0, 0}}, {{1060, 540}, {1, 0, 0}}, {{860, 340}, {-1, -2, 0}}};
    for (const Case& c : cases) {
        Vector3 world = KeshTool::ScreenToWorldPos(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4) << c.screen.x;
        EXPECT_NEAR(world.y, c.world.y, 1e-4) << c.screen.y;
        EXPECT_FLOAT_EQ(world.z, 0);
        Vector3 back = KeshTool::WorldToScreenPos(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_NEAR(back.z, 10, 1e-4);  // distance in front of the camera
    }
    // The z of the screen position, 99 here, has no influence on the result.
    EXPECT_EQ(KeshTool::UGUIToWorldPosition({1060, 540, 99}), KeshTool::ScreenToWorldPos({1060, 540}));
}

TEST_F(KeshToolTest, WorldToScreenWithoutACameraLogsTheError) {
    // A null camera is reported in the log and the call still returns; the result is not checked.
    KeshTool::WorldToScreenPos({1, 2, 0}, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Camera can not be null"), 1);
}

TEST_F(KeshToolTest, CameraSizeInPixelsFollowsTheScreenRatio) {
    EngineAccess::SetSize<Screen>(1920, 1080);
    // The height is 5 * 2 * 100 = 1000 pixels, and the width follows the screen ratio: 1000 * 1920
    // / 1080 = 1777.78.
    Vector2 size = KeshTool::GetCameraSizeInPixel(5);
    EXPECT_NEAR(size.x, 1777.7778f, 1e-3);
    EXPECT_FLOAT_EQ(size.y, 1000);
}

TEST_F(KeshToolTest, PositionToCanvasScalesIntoTheCanvasRectangle) {
    EngineAccess::SetSize<Screen>(1920, 1080);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    static_cast<RectTransform*>(canvas->transform())->sizeDelta = {960, 540};
    // Each axis is scaled by canvas size over screen size: 480 * 960 / 1920 = 240 and 270 * 540 /
    // 1080 = 135. The z value is dropped.
    Vector2 p = KeshTool::PositionToCanvansPosition({480, 270, 7});
    EXPECT_FLOAT_EQ(p.x, 240);
    EXPECT_FLOAT_EQ(p.y, 135);
}

TEST_F(KeshToolTest, FindCameraForLayerPrefersTheMainCamera) {
    Camera* main = MainCamera();
    // The main camera sees everything except layer 5, so layer 0 finds it at once and layer 5
    // needs another camera.
    main->cullingMask = ~(1 << 5);
    GameObject* other = Make("Other");
    auto* disabled = other->AddComponent<Camera>();
    disabled->cullingMask = 1 << 5;
    // This camera also covers layer 5 but is disabled, so the search has to pass over it and reach
    // the third one.
    disabled->SetEnabled(false);
    GameObject* third = Make("Third");
    auto* seer = third->AddComponent<Camera>();
    seer->cullingMask = 1 << 5;
    EXPECT_EQ(KeshTool::FindCameraForLayer(0), main);
    EXPECT_EQ(KeshTool::FindCameraForLayer(5), seer);
    // Now no enabled camera sees layer 5, and the answer is null rather than the main camera.
    seer->cullingMask = 0;
    EXPECT_EQ(KeshTool::FindCameraForLayer(5), nullptr);
}

TEST_F(KeshToolTest, PickingFindsTwoDimensionalHitsBeforeThreeDimensionalOnes) {
    MainCamera();
    // Both objects stand at the same point, one with a 2D and one with a 3D collider, so only the
    // search order decides which is found first.
    GameObject* flat = Make("Flat");
    flat->transform()->SetPosition({1, 1, 0});
    flat->AddComponent<BoxCollider2D>();
    GameObject* solid = Make("Solid");
    solid->transform()->SetPosition({1, 1, 0});
    solid->AddComponent<BoxCollider>();
    // Moved off layer 0 so that a mask can pick out the 3D object alone.
    solid->layer = 3;
    Vector2 screen{1060, 640};  // world (1, 1)

    EXPECT_EQ(KeshTool::PickObject2D(screen), flat);
    EXPECT_EQ(KeshTool::PickObject(screen), solid);
    // The mask -1 lets all layers through, so both hits are listed, the 2D one first. The singular
    // form gives the first of them.
    EXPECT_EQ(KeshTool::GetPicksByFinger(screen, -1), (std::vector<GameObject*>{flat, solid}));
    EXPECT_EQ(KeshTool::GetPickByFinger(screen, -1), flat);
    // A mask of layer 3 skips the 2D collider on layer 0 and falls back to the 3D pick.
    EXPECT_EQ(KeshTool::GetPickByFinger(screen, 1 << 3), solid);
    EXPECT_EQ(KeshTool::PickObject2D({100, 100}), nullptr);
    EXPECT_TRUE(KeshTool::PickObjects({100, 100}).empty());
    EXPECT_EQ(KeshTool::PickObject(screen, nullptr), nullptr);
}

TEST_F(KeshToolTest, PickObjectUIGivesTheTopmostElement) {
    EngineAccess::SetSize<Screen>(1920, 1080);
    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    // Siblings added later are drawn on top. Both boxes have the same size and place, so the pick
    // has to choose by order.
    for (const char* name : {"Under", "Over"}) {
        GameObject* box = GameObject::Create(name, canvasObject->transform(), true);
        static_cast<RectTransform*>(box->transform())->sizeDelta = {200, 200};
        box->AddComponent<Image>();
    }
    Step();
    // The centre is taken from the canvas transform, so the test does not assume where the canvas
    // lies on the screen.
    Vector3 centre = canvasObject->transform()->TransformPoint({0, 0, 0});
    GameObject* picked = KeshTool::PickObjectUI({centre.x, centre.y});
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->name, "Over");
    // The boxes reach 100 to each side of the centre, so 500 to the right misses both.
    EXPECT_EQ(KeshTool::PickObjectUI({centre.x + 500, centre.y}), nullptr);
}

TEST_F(KeshToolTest, CaptureScreenshotMakesATextureOfTheTruncatedSize) {
    MainCamera();
    Step();
    // The fractions are cut off, not rounded: 64.9 gives 64 pixels, not 65.
    auto texture = KeshTool::CaptureScreenshot(Rect(10, 20, 64.9f, 32.2f));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
}

TEST(KeshToolFields, FunctionNamesCarryTheFullTypeName) {
    fixture::CopySource source;
    // The namespace separator is written as a dot and the method follows a slash. An empty method
    // name leaves the slash out too.
    EXPECT_EQ(KeshTool::GetFuncName(&source, "Run"), "fixture.CopySource/Run");
    EXPECT_EQ(KeshTool::GetFuncName(&source, ""), "fixture.CopySource");
}

TEST(KeshToolFields, CopyFieldsWritesSameNamedFieldsOnly) {
    fixture::CopySource from;
    from.count = 3;
    from.label = "copied";
    from.sourceOnly = 2.5f;
    fixture::CopyTarget to;
    // The target is the first argument. Fields are matched by name: sourceOnly has no counterpart
    // and is skipped, and targetOnly keeps its 7.
    KeshTool::CopyFields(to, from);
    EXPECT_EQ(to.count, 3);
    EXPECT_EQ(to.label, "copied");
    EXPECT_EQ(to.targetOnly, 7);
}

}  // namespace

/*
 * Checks that the target list a GraphicRaycaster keeps between raycasts answers like a list built
 * from scratch. RaycastTargetsTest sets up one scene and a grid of probe points; CastAll records
 * the hits of a raycaster at each probe, and CastFresh does the same with a raycaster made for the
 * occasion. The parameterised test applies one change from kChanges between two casts, then
 * compares hits, list contents and the number of builds. The remaining tests cover frames without
 * changes, a canvas that changes before each raycast, and objects destroyed between raycasts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/core/StructureVersion.h"
#include "tests/engine/ui/UiFixture.h"

namespace kesh {
namespace {

// Rejects screen points right of `splitX`.
class RightCut : public MonoBehaviour, public ICanvasRaycastFilter {
    KESH_OBJECT(RightCut, MonoBehaviour)
public:
    float splitX = 0;
    // The comparison is strict, so a point exactly on splitX is rejected too.
    bool IsRaycastLocationValid(Vector2 sp) const override { return sp.x < splitX; }
};

}  // namespace
}  // namespace kesh

// Stands at global scope, which is why the namespaces are closed above and opened again below. The
// qualified name still finds the class, because members of an unnamed namespace are visible in the
// one around it.
KESH_TYPE(kesh::RightCut) {}

namespace kesh {
namespace {

using test::UiTest;

// What a raycast tells about one hit, comparable.
struct Hit {
    std::string name;
    int index = 0, depth = 0, sortingLayer = 0, sortingOrder = 0;
    float worldZ = 0;
    // Floats are compared exactly: the kept and the fresh list must arrive at the same worldZ bit
    // for bit, not merely close to it.
    bool operator==(const Hit&) const = default;
};

// Makes failure output readable, for example "probe 510: B@1/0 A@0/0" for name, depth and sorting
// order. Probes without hits are skipped. Index, layer and worldZ are not printed, so a difference
// in those alone shows as two equal texts.
std::string Describe(const std::vector<std::vector<Hit>>& all) {
    std::string s;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].empty()) continue;
        s += "probe " + std::to_string(i) + ":";
        for (const Hit& h : all[i]) s += " " + h.name + "@" + std::to_string(h.depth) + "/" + std::to_string(h.sortingOrder);
        s += "\n";
    }
    return s;
}

// A canvas with a rect mask over three images (two overlapping, one partly outside the mask),
// a group over the masked ones and one of its own on the third, and an image outside the mask
// under a nested canvas.
class RaycastTargetsTest : public UiTest {
protected:
    // View spans x -200 to 200 and y -150 to 150. A covers x -150 to -50 and B -100 to 0, so they
    // overlap from -100 to -50. C covers x 130 to 230 and y 70 to 170, sticking out of the mask at
    // the right and the top. Outside starts at x 350, clear of the mask. View has no image, which
    // makes four targets.
    void SetUp() override {
        UiTest::SetUp();
        view = Box("View", {0, 0}, {400, 300}, nullptr, false);
        rectMask = view->gameObject()->AddComponent<RectMask2D>();
        outer = view->gameObject()->AddComponent<CanvasGroup>();
        a = Box("A", {-100, 0}, {100, 100}, view);
        b = Box("B", {-50, 0}, {100, 100}, view);
        c = Box("C", {180, 120}, {100, 100}, view);
        inner = c->gameObject()->AddComponent<CanvasGroup>();
        outside = Box("Outside", {400, 0}, {100, 100});
        nested = outside->gameObject()->AddComponent<Canvas>();
        raycaster = canvas->GetComponent<GraphicRaycaster>();
        // Screen points every 20 pixels over the canvas's middle.
        for (float y = -200; y <= 200; y += 20)
            for (float x = -480; x <= 480; x += 20) probes.push_back(ScreenAt({x, y}));
        Step();
    }

    Image* ImageOf(RectTransform* rt) const { return rt->gameObject()->GetComponent<Image>(); }

    // Returns one entry per probe, empty where nothing is hit, so that the entries of two casts
    // line up by index.
    std::vector<std::vector<Hit>> CastAll(GraphicRaycaster* with) {
        std::vector<std::vector<Hit>> all;
        PointerEventData data(EventSystem::current());
        for (Vector2 at : probes) {
            data.position = at;
            std::vector<RaycastResult> results;
            with->Raycast(data, results);
            // The reference holds only until the next emplace_back, which may move the entries; it
            // is used within this round alone.
            auto& hits = all.emplace_back();
            for (const RaycastResult& r : results)
                hits.push_back(
                    {r.gameObject ? r.gameObject->name : "?", r.index, r.depth, r.sortingLayer, r.sortingOrder, r.worldPosition.z});
        }
        return all;
    }

    // The results of a raycaster made now, whose list is built from the canvas as it stands.
    std::vector<std::vector<Hit>> CastFresh() {
        // A second raycaster on the same canvas starts without a list. It is destroyed at once,
        // not at the end of the frame, so that it takes no part in what the test does next.
        auto* fresh = canvas->gameObject()->AddComponent<GraphicRaycaster>();
        auto all = CastAll(fresh);
        DestroyImmediate(fresh);
        return all;
    }

    RectTransform *view = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *outside = nullptr;
    RectMask2D* rectMask = nullptr;
    CanvasGroup *outer = nullptr, *inner = nullptr;
    Canvas* nested = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    // Fixed at set-up as screen points, so a later change of canvas scale or screen size does not
    // move them. There are 21 rows of 49 points, starting at x -480, y -200: the point (-80, 0) is
    // row 10, column 20, thus probe 10 * 49 + 20 = 510.
    std::vector<Vector2> probes;
};

// Compares the lists entry by entry, which also finds differences that no probe happens to touch.
// A size mismatch ends this function only, not the test calling it, and keeps the loop from
// reading past the shorter list.
void ExpectSameTargets(const RaycastTargets& kept, const RaycastTargets& fresh) {
    ASSERT_EQ(kept.Targets().size(), fresh.Targets().size());
    for (size_t i = 0; i < kept.Targets().size(); ++i) {
        const auto &k = kept.Targets()[i], &f = fresh.Targets()[i];
        SCOPED_TRACE(f.graphic->gameObject()->name);
        EXPECT_EQ(k.graphic, f.graphic);
        EXPECT_EQ(k.depth, f.depth);
        EXPECT_EQ(k.clip, f.clip);
        EXPECT_EQ(k.clipOptedOut, f.clipOptedOut);
        EXPECT_EQ(k.canOptOut, f.canOptOut);
        EXPECT_EQ(k.blocksRaycasts, f.blocksRaycasts);
        EXPECT_EQ(k.bounds, f.bounds);
        EXPECT_EQ(k.clipRect, f.clipRect);
        EXPECT_EQ(k.local, f.local);
        EXPECT_EQ(k.owner, f.owner);
        EXPECT_EQ(k.toWorld.m[3][2], f.toWorld.m[3][2]);
        EXPECT_EQ(k.toWorld.m[0][0], f.toWorld.m[0][0]);
        EXPECT_EQ(k.toWorld.m[0][1], f.toWorld.m[0][1]);
        // A target's filters are the half-open range filtersFrom to filtersTo of the shared
        // Filters list. The ranges are compared by content, so the same filters may sit at other
        // offsets in the two lists.
        std::vector<const ICanvasRaycastFilter*> kf(kept.Filters().begin() + k.filtersFrom, kept.Filters().begin() + k.filtersTo);
        std::vector<const ICanvasRaycastFilter*> ff(fresh.Filters().begin() + f.filtersFrom, fresh.Filters().begin() + f.filtersTo);
        EXPECT_EQ(kf, ff);
    }
}

// Declared ahead because the two types need each other: ChangeCase holds functions taking the
// fixture, and the fixture takes ChangeCase as its parameter.
class RaycastTargetsChangeTest;
using T = RaycastTargetsChangeTest;

// What a change is to the list: read again at each raycast (a graphic's own switches, the
// canvases' sorting), nothing at all (alpha), or a reason to build it again.
enum class Seen { Rebuilt, ReadEachRaycast, NotAtAll };

struct ChangeCase {
    const char* name;
    std::function<void(T&)> change;
    Seen seen = Seen::Rebuilt;
    // Applied before the list is first built.
    std::function<void(T&)> arrange = nullptr;
};

// Found by GoogleTest through the argument's namespace, so it must stay beside ChangeCase. Without
// it a parameter would be printed as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Each kind of change between two raycasts: the kept list gives what a list built afresh gives.
class RaycastTargetsChangeTest : public RaycastTargetsTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    // Opens RaycastTargetsTest's members to the table's lambdas.
    using RaycastTargetsTest::a, RaycastTargetsTest::b, RaycastTargetsTest::c, RaycastTargetsTest::view, RaycastTargetsTest::outside,
        RaycastTargetsTest::rectMask, RaycastTargetsTest::outer, RaycastTargetsTest::inner, RaycastTargetsTest::nested,
        RaycastTargetsTest::ImageOf, UiTest::canvas;
};

TEST_P(RaycastTargetsChangeTest, KeptListEqualsAFreshWalk) {
    const ChangeCase& c = GetParam();
    if (c.arrange) c.arrange(*this);
    // Gives the list its state before the change; the build count is read after it, so builds up
    // to here do not count.
    auto before = CastAll(raycaster);
    std::uint64_t builds = raycaster->Targets().Builds();
    c.change(*this);
    auto kept = CastAll(raycaster);
    // A rebuild happens once, at the first raycast after the change.
    EXPECT_EQ(raycaster->Targets().Builds(), builds + (c.seen == Seen::Rebuilt ? 1 : 0));
    auto fresh = CastFresh();
    EXPECT_EQ(kept, fresh) << "kept:\n" << Describe(kept) << "fresh:\n" << Describe(fresh);
    if (c.seen != Seen::NotAtAll) {
        // Guards against a case that proves nothing: if the change left the hits as they were, an
        // outdated list would pass the comparison above.
        EXPECT_NE(fresh, before) << "the case changes nothing a raycast shows";
    }
    RaycastTargets rebuilt;
    rebuilt.Update(canvas);
    ExpectSameTargets(raycaster->Targets(), rebuilt);
}

// A case needs arrange when its change would not show from the usual state. Disabling the outer
// group alters nothing while it blocks raycasts, so GroupDisabled first turns blocking off: the
// masked images then go from not hit to hit.
const ChangeCase kChanges[] = {
    {"Moved",
     [](T& t) {
         t.a->anchoredPosition = {-150, -60};
     }},
    {"Resized",
     [](T& t) {
         t.b->sizeDelta = {40, 220};
     }},
    {"AnchorsStretched",
     [](T& t) {
         // The anchors span the left half of View, so with a zero sizeDelta B takes its size from
         // the parent: 200 by 300.
         t.b->anchorMin = {0, 0}, t.b->anchorMax = {0.5f, 1}, t.b->sizeDelta = {0, 0};
     }},
    {"PivotMoved",
     [](T& t) {
         // A's lower left corner now lies where its centre was, so it covers x -100 to 0 and y 0
         // to 100.
         t.a->pivot = {0, 0};
     }},
    {"MaskMoved",
     [](T& t) {
         t.view->anchoredPosition = {60, -40};
     }},
    {"MaskPadded",
     [](T& t) {
         t.rectMask->padding = {0, 0, 90, 0};
     }},
    {"Rotated",
     [](T& t) {
         // B becomes a diamond reaching 50 * 1.414, about 70.7 units, from its centre at x -50.
         // The probe (20, 0), 70 units away, now hits it, while (0, 40), on its old edge, no
         // longer does.
         t.b->SetLocalEulerAngles({0, 0, 45});
     }},
    {"ParentScaled",
     [](T& t) {
         t.view->SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"MovedInDepth",
     [](T& t) {
         // Hit records worldZ, so a move along z can show even where the position on the screen
         // stays the same.
         t.a->SetLocalPosition(t.a->localPosition() + Vector3{0, 0, -40});
     }},
    {"Reversed",
     [](T& t) {
         // The outline stays as it was and only the facing along z turns over, which the raycast
         // has to show.
         t.a->SetLocalScale({1, 1, -1});
     }},
    {"ReparentedOutOfTheMask", [](T& t) { t.c->SetParent(t.canvas->transform(), true); }},
    {"ReparentedIntoTheMask", [](T& t) { t.outside->SetParent(t.view, false); }},
    {"SiblingOrderChanged", [](T& t) { t.a->SetAsLastSibling(); }},
    {"GraphicDisabled", [](T& t) { t.ImageOf(t.b)->SetEnabled(false); }},
    {"ObjectDeactivated", [](T& t) { t.b->gameObject()->SetActive(false); }},
    {"RaycastTargetOff", [](T& t) { t.ImageOf(t.a)->raycastTarget = false; }, Seen::ReadEachRaycast},
    {"OptedOutOfMasks", [](T& t) { t.ImageOf(t.c)->maskable = false; }, Seen::ReadEachRaycast},
    {"GroupStopsBlocking", [](T& t) { t.outer->blocksRaycasts = false; }},
    {"InnerGroupIgnoresItsParents", [](T& t) { t.inner->ignoreParentGroups = true; }, Seen::Rebuilt,
     [](T& t) { t.outer->blocksRaycasts = false; }},
    {"GroupFaded", [](T& t) { t.outer->alpha = 0.1f; }, Seen::NotAtAll},
    {"GroupDisabled", [](T& t) { t.outer->SetEnabled(false); }, Seen::Rebuilt, [](T& t) { t.outer->blocksRaycasts = false; }},
    {"MaskDisabled", [](T& t) { t.rectMask->SetEnabled(false); }},
    {"GraphicDestroyed", [](T& t) { DestroyImmediate(t.ImageOf(t.b)); }},
    {"ObjectDestroyed", [](T& t) { DestroyImmediate(t.a->gameObject()); }},
    {"MaskObjectDestroyed", [](T& t) { DestroyImmediate(t.view->gameObject()); }},
    {"GraphicAdded", [](T& t) { t.view->gameObject()->AddComponent<Image>(); }},
    {"ObjectAdded",
     [](T& t) {
         auto* rt = static_cast<RectTransform*>(GameObject::Create("D", t.view, true)->transform());
         rt->sizeDelta = {60, 60};
         rt->gameObject()->AddComponent<Image>();
     }},
    {"FilterAdded", [](T& t) { t.view->gameObject()->AddComponent<RightCut>()->splitX = t.canvas->transform()->position().x; }},
    {"CanvasSortingOrder", [](T& t) { t.canvas->sortingOrder = 7; }, Seen::ReadEachRaycast},
    {"CanvasSortingLayer", [](T& t) { t.canvas->sortingLayerID = 3; }, Seen::ReadEachRaycast},
    {"NestedCanvasOverridesSorting", [](T& t) { t.nested->overrideSorting = true, t.nested->sortingOrder = 4; }, Seen::ReadEachRaycast},
    {"NestedCanvasGetsItsOwnRaycaster", [](T& t) { t.outside->gameObject()->AddComponent<GraphicRaycaster>(); }},
    {"CanvasScaled", [](T& t) { t.canvas->SetScaleFactor(2); }},
    {"ScreenResized",
     [](T&) {
         EngineAccess::SetSize<Screen>(1000, 600);
         // No frame runs between the two casts, so the root canvases are fitted to the new size by
         // hand.
         Canvas::UpdateRootCanvases();
     }},
};

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachChange, RaycastTargetsChangeTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(RaycastTargetsTest, FramesThatChangeNothingKeepTheList) {
    auto first = CastAll(raycaster);
    std::uint64_t builds = raycaster->Targets().Builds();
    // The frames place the root canvas again and run the event system's own raycasts.
    Input::InjectMouseMove(ScreenAt({-75, 0}));
    Step(5);
    // Fields written again with the values they had.
    a->anchoredPosition = a->anchoredPosition;
    // A group blocks raycasts from the start, so this writes the value it already had.
    outer->blocksRaycasts = true;
    EXPECT_EQ(CastAll(raycaster), first);
    EXPECT_EQ(raycaster->Targets().Builds(), builds);
    // Under the overlap of A and B, B (drawn later) is on top.
    PointerEventData data(EventSystem::current());
    data.position = ScreenAt({-75, 0});
    std::vector<RaycastResult> hits;
    raycaster->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "B");
    EXPECT_EQ(hits[1].gameObject->name, "A");
}

// The point (-125, 0) lies in A's usual place but left of B, which starts at -100, so A alone
// decides the result. Two rounds in three leave A there, shifted by a hundredth of a unit per
// round; in every third it jumps to x 100 or beyond. Each round writes a new position, so no list
// stays valid from one raycast to the next.
TEST_F(RaycastTargetsTest, CanvasChangingAtEveryRaycastListsOnlyThePointsTargets) {
    PointerEventData data(EventSystem::current());
    data.position = ScreenAt({-125, 0});
    std::uint64_t builds = raycaster->Targets().Builds();
    for (int i = 0; i < 200; ++i) {
        bool over = i % 3 != 0;
        a->anchoredPosition = {over ? -100.f + 0.01f * static_cast<float>(i) : 100.f + static_cast<float>(i), 0};
        std::vector<RaycastResult> hits;
        raycaster->Raycast(data, hits);
        ASSERT_EQ(hits.size(), over ? 1u : 0u) << i;
        if (over) {
            EXPECT_EQ(hits[0].gameObject->name, "A");
        }
    }
    // Far fewer builds than the 200 changes: most raycasts must be answered without building the
    // whole list.
    EXPECT_LT(raycaster->Targets().Builds() - builds, 15u);
    // Once the canvas stands still a whole list is built again and kept.
    std::vector<RaycastResult> hits;
    // The whole list has to be back within these 70 raycasts, since the ten that follow may not
    // build again.
    for (int i = 0; i < 70; ++i) raycaster->Raycast(data, hits);
    builds = raycaster->Targets().Builds();
    for (int i = 0; i < 10; ++i) raycaster->Raycast(data, hits);
    EXPECT_EQ(raycaster->Targets().Builds(), builds);
    // A, B, C and Outside: the whole list, not just what lies under the point.
    EXPECT_EQ(raycaster->Targets().Targets().size(), 4u);
}

TEST_F(RaycastTargetsTest, ObjectsDestroyedBetweenRaycastsAreNeverRead) {
    PointerEventData data(EventSystem::current());
    data.position = ScreenAt({-75, 0});
    std::vector<RaycastResult> hits;
    raycaster->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    // The graphic on top, then the mask (a filter of every target) and its whole subtree go;
    // new objects may take their memory.
    struct Removal {
        std::function<void()> destroy;
        size_t hitsAfter;
    };
    const Removal removals[] = {
        {[&] { DestroyImmediate(b->gameObject()); }, 1},
        {[&] { DestroyImmediate(rectMask); }, 1},
        {[&] { DestroyImmediate(view->gameObject()); }, 0},
    };
    // The removals build on each other. A stays hit after B and after the mask are gone, and
    // disappears only with View, its parent.
    for (const Removal& removal : removals) {
        removal.destroy();
        // Placed far from the probed point, so the newcomers never add to the hits.
        for (int i = 0; i < 3; ++i) Box("Newcomer", {600, 300}, {10, 10});
        hits.clear();
        raycaster->Raycast(data, hits);
        EXPECT_EQ(hits.size(), removal.hitsAfter);
    }
    // The raycaster's own canvas goes: nothing is hit and nothing of the old list is read.
    DestroyImmediate(canvas);
    hits.clear();
    raycaster->Raycast(data, hits);
    EXPECT_TRUE(hits.empty());
    // The fixture's member is given the new canvas as well, since the one it named has been
    // destroyed.
    canvas = raycaster->gameObject()->AddComponent<Canvas>();
    Box("Again", {-75, 0}, {20, 20});
    raycaster->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name, "Again");
}

TEST_F(RaycastTargetsTest, DestroyPendingUntilTheFrameEndsIsLeftOutAtOnce) {
    PointerEventData data(EventSystem::current());
    data.position = ScreenAt({-75, 0});
    std::vector<RaycastResult> hits;
    raycaster->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    // Unlike DestroyImmediate, this leaves the image in place until the frame ends, yet the next
    // raycast must already skip it. The Step below completes the removal, and the result must stay
    // the same.
    Destroy(ImageOf(b));
    hits.clear();
    raycaster->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name, "A");
    Step();
    hits.clear();
    raycaster->Raycast(data, hits);
    EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace kesh

/*
 * Checks components that size a rectangle from others: by the span between two anchors, by the
 * larger or smaller of two spans, or by copying a size with an offset. Build creates the
 * rectangles the cases share and has to run before a component is added to own. A case then fills
 * in the fields, triggers the resize by hand or by stepping a frame, and compares own's sizeDelta.
 */
#include "game/screens/SizeDeltaFollow.h"

#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class SizeDeltaFollowTest : public ScreensTest {
protected:
    RectTransform* Rect(const char* name, Transform* parent, Vector2 at) {
        GameObject* go = GameObject::Create(name, parent, true);
        auto* r = dynamic_cast<RectTransform*>(go->transform());
        r->anchoredPosition = at;
        return r;
    }
    // Three anchors and a sized rectangle on a canvas (or on a bare object without one).
    void Build(bool withCanvas) {
        GameObject* top = GameObject::Create("Top", nullptr, true);
        if (withCanvas) top->AddComponent<Canvas>();
        a = Rect("A", top->transform(), {100, 50});
        b = Rect("B", top->transform(), {400, 250});
        c = Rect("C", top->transform(), {250, -50});
        own = Rect("Own", top->transform(), {0, 0});
        own->sizeDelta = {7, 9};
    }
    RectTransform *a = nullptr, *b = nullptr, *c = nullptr, *own = nullptr;
};

TEST_F(SizeDeltaFollowTest, ARectangleSpansTheDistanceBetweenTwoAnchors) {
    struct Case {
        bool widthSingle, heightFollow;
        Vector2 size;
    };
    // A at (100, 50) minus B at (400, 250) is (-300, -200), which gives the 300 and 200 below.
    const Case cases[] = {
        {false, true, {300, 200}},  // follow A - B: both distances negative, taken absolute
        {true, true, {0, 200}},     // one-sided width: a negative distance gives 0
        {false, false, {300, 9}},   // height not followed: it keeps its size
    };
    Build(true);
    for (const Case& k : cases) {
        auto* follow = own->gameObject()->AddComponent<SizeDeltaFollow>();
        follow->followRect = Ptr<RectTransform>(a);
        follow->anFollowRect = Ptr<RectTransform>(b);
        follow->widthFollow = true;
        follow->heightFollow = k.heightFollow;
        follow->widthSingle = k.widthSingle;
        // Reset for each case: the last one expects the untouched height 9, and would otherwise
        // find the 200 of the case before it.
        own->sizeDelta = {7, 9};
        follow->ManualSetSizeDelta();
        EXPECT_EQ(own->sizeDelta, k.size);
        KeshTool::DestroyObject(follow);
        Step();
    }

    // The larger or smaller of two spans.
    auto* more = own->gameObject()->AddComponent<SizeDeltaFollowMore>();
    more->followRect = Ptr<RectTransform>(a);
    more->anFollowRect = Ptr<RectTransform>(b);
    more->moreAnotherFollowRect = Ptr<RectTransform>(c);
    more->widthFollow = more->heightFollow = true;
    // A to B spans 300 x 200, A to C spans 150 x 100; needBig chooses between them.
    more->needBig = true;
    more->ManualSetSizeDelta();
    EXPECT_EQ(own->sizeDelta, Vector2(300, 200));
    more->needBig = false;
    more->ManualSetSizeDelta();
    EXPECT_EQ(own->sizeDelta, Vector2(150, 100));
}

TEST_F(SizeDeltaFollowTest, CopiesAnotherSizeAndDoesNothingWithoutACanvas) {
    Build(true);
    b->sizeDelta = {120, 80};
    auto* get = own->gameObject()->AddComponent<SizeDeltaGet>();
    get->followRect = Ptr<RectTransform>(b);
    get->widthFollow = true;
    get->wightOffset = 30;
    get->heightOffset = 5;
    Step();  // every frame
    // 120 + 30 gives the width; the height keeps its 9 because heightFollow is off, so
    // heightOffset is not applied either.
    EXPECT_EQ(own->sizeDelta, Vector2(150, 9));

    Build(false);
    auto* follow = own->gameObject()->AddComponent<SizeDeltaFollow>();
    follow->followRect = Ptr<RectTransform>(a);
    follow->anFollowRect = Ptr<RectTransform>(b);
    follow->widthFollow = follow->heightFollow = true;
    // The anchors would give 300 x 200; without a canvas the 7 x 9 stays.
    follow->ManualSetSizeDelta();
    EXPECT_EQ(own->sizeDelta, Vector2(7, 9));
    EXPECT_FALSE(follow->GetCanvas());
    KeshTool::DestroyObject(a->gameObject());
    Step();
    follow->ManualSetSizeDelta();  // an anchor gone: nothing happens
}

}  // namespace
}  // namespace kesh::test

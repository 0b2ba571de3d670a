/*
 * Checks the three kinds of hint bubble, each of which is served by a pool that keeps its bars in
 * a list and reuses them. Show takes a free bar or makes one, places it so that its pointer tip
 * meets the given point, and returns nothing usable when the key is refused. Closing a first-form
 * bubble or a bubble tip takes time, and only afterwards does the bar become free, while
 * second-form bubbles go at once. The tests therefore step about 0.6 s for showing and 0.3 s for
 * closing.
 */
#include "game/screens/UI_HintForm.h"

#include "framework/core/input/KeshInputManager.h"
#include "framework/core/util/KeshTool.h"
#include "tests/game/progression/HintFixture.h"

namespace kesh::test {
namespace {

using HintFormTest = HintTest;

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

TEST_F(HintFormTest, FirstFormShowsOneBubbleAtATimeAndRefusesAKeyThatIsUp) {
    HintBar01* a = UI_HintForm01::Show("hint_a", 500, 400, SideType::LeftUp);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent()->parent(), uiLayer) << "the pool is made under the front layer";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->Key, "hint_a");
    EXPECT_NEAR(a->anchor->position().x, 500, 0.01f) << "the pointer tip lands on the point";
    EXPECT_NEAR(a->anchor->position().y, 400, 0.01f);
    EXPECT_EQ(UI_HintForm01::Show("hint_a", 10, 10, SideType::RightUp), nullptr);
    EXPECT_NEAR(a->anchor->position().x, 500, 0.01f) << "the bubble that is up stays where it was";

    // Long enough for the show tween to finish. The 0.3 s further down does the same for the
    // closing animation, during which a bar is marked as closing but is still active and not yet
    // free.
    StepSeconds(0.6f);
    HintBar01* b = UI_HintForm01::Show("hint_b", 900, 300, SideType::RightUp);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->closing) << "showing one first-form hint closes the others";
    EXPECT_FALSE(b->closing);
    StepSeconds(0.3f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(a->WaitForUse);
    EXPECT_TRUE(b->gameObject()->activeSelf());

    // The free bubble is taken first; a shown bar goes to the end of the list.
    HintBar01* c = UI_HintForm01::Show("hint_c", 200, 200, SideType::LeftBottom);
    // The list was a, b. The free bar a is taken for hint_c and moved behind b, so the order
    // becomes b, a with no third bar made.
    EXPECT_EQ(c, a);
    const auto& list = UI_HintForm01::instance()->barLt;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), b);
    EXPECT_EQ(list[1].get(), c);
}

TEST_F(HintFormTest, EachSidePlacesTheAnchorAndSkinAndNoneKeepsTheLastOnes) {
    struct Case {
        SideType side;
        Vector2 firstAnchor;
        std::string skin;
        Vector2 secondAnchor;
    };
    // A skin names the corner opposite its side: LeftUp gives RightBottom. The None row must stay
    // last and directly after RightBottom, because it expects the anchor and skin that row left on
    // the reused bar.
    const Case cases[] = {
        {SideType::LeftUp, {533, -60}, "RightBottom", {331.2f, -118.9f}}, {SideType::LeftBottom, {530, 68}, "RightUp", {331.1f, 113.8f}},
        {SideType::RightUp, {-536, -63}, "LeftBottom", {-334, -117}},     {SideType::RightBottom, {-530, 65}, "LeftUp", {-336.9f, 109.7f}},
        {SideType::None, {-530, 65}, "LeftUp", {-336.9f, 109.7f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        const std::string key = "side_" + std::to_string(n++);
        HintBar01* first = UI_HintForm01::Show(key, 700, 500, c.side);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->anchor->anchoredPosition, c.firstAnchor);
        EXPECT_EQ(SkinOf(first), c.skin);
        // For None the lookup gives "default", yet the bar still wears "LeftUp" from the row
        // before, so a bar must not apply the looked-up skin for that side.
        EXPECT_EQ(BubbleSkin(c.side), c.side == SideType::None ? "default" : c.skin);
        HintBar02* second = UI_HintForm02::Show(key, 700, 500, c.side);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->anchor->anchoredPosition, c.secondAnchor);
        EXPECT_NEAR(second->anchor->position().x, 700, 0.01f);
        // Free the bubbles, so the same bars (with their last placement) are taken again.
        StepSeconds(0.6f);
        UI_HintForm01::Dissipate(key);
        UI_HintForm02::Dissipate(key);
        StepSeconds(0.3f);
    }
    // One bar per pool after five rounds proves that the same bar was reused each time, which the
    // None row depends on.
    EXPECT_EQ(UI_HintForm01::instance()->barLt.size(), 1u);
    EXPECT_EQ(UI_HintForm02::instance()->barLt.size(), 1u);
}

TEST_F(HintFormTest, EmptyKeysAndIdsAreLoggedAndShowNothing) {
    EXPECT_EQ(UI_HintForm01::Show("", 1, 1, SideType::LeftUp), nullptr);
    EXPECT_EQ(UI_HintForm02::Show("", 1, 1, SideType::LeftUp), nullptr);
    EXPECT_EQ(log.Count("Hints没有选择key"), 2);
    EXPECT_FALSE(BubbleTipPop::Show("", 1, 1, "default"));
    EXPECT_EQ(log.Count("BubbleTipArea: id未设置"), 1);
    // The pools exist even though the calls were refused, but no bar was made for them.
    EXPECT_TRUE(UI_HintForm01::instance()->barLt.empty());
    EXPECT_TRUE(BubbleTipPop::instance()->barLt.empty());
}

TEST_F(HintFormTest, TheSeventhBubbleTipTakesOverTheOldest) {
    std::vector<BubbleTipBar*> bars;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(BubbleTipPop::Show("tip" + std::to_string(i), 100.0f * i, 100, "RightBottom"));
        // The newest bubble is at the back of the list, so this records the bars in the order they
        // were shown, with the oldest at index 0.
        bars.push_back(BubbleTipPop::instance()->barLt.back().get());
    }
    EXPECT_FALSE(BubbleTipPop::Show("tip3", 0, 0, "default")) << "an id that is up is refused";
    // With six bars up none is free, so the front one is taken and moved to the back: tip0 to tip5
    // becomes tip1 to tip5 followed by tip6 on the old bar of tip0. The refused tip3 just before
    // changes nothing in that order.
    ASSERT_TRUE(BubbleTipPop::Show("tip6", 900, 800, "LeftUp"));
    const auto& list = BubbleTipPop::instance()->barLt;
    ASSERT_EQ(list.size(), 6u);
    BubbleTipBar* oldest = bars[0];
    EXPECT_EQ(list.back().get(), oldest);
    EXPECT_EQ(list.front().get(), bars[1]);
    EXPECT_EQ(oldest->Id, "tip6");
    EXPECT_EQ(Flat(oldest->transform()->position()), Vector2(900, 800));
    // A bubble tip has its skeleton on its first child, unlike the hint bars, which are handed to
    // SkinOf directly.
    EXPECT_EQ(SkinOf(oldest->transform()->GetChild(0)->gameObject()->GetComponent<SkeletonGraphic>()), "LeftUp");
    EXPECT_EQ(AnimOf(oldest->transform()->GetChild(0)->gameObject()->GetComponent<SkeletonGraphic>()), "act-open");

    // A closed bubble frees its bar, which keeps its place in the list when taken again.
    BubbleTipPop::Dissipate("tip2");
    StepSeconds(0.3f);
    EXPECT_TRUE(bars[2]->WaitForUse);
    EXPECT_FALSE(bars[2]->gameObject()->activeSelf());
    ASSERT_TRUE(BubbleTipPop::Show("tip7", 5, 5, "default"));
    // After the takeover the bar of tip2 stands at index 1, and it is still there once it shows
    // tip7. Only taking over a bar in use moves it to the back, whereas a first-form bar moves on
    // each show.
    EXPECT_EQ(list[1].get(), bars[2]);
    EXPECT_EQ(bars[2]->Id, "tip7");
}

TEST_F(HintFormTest, AFirstFormBubbleGoesAtTheNextTapOnceItHasShown) {
    HintBar01* bar = UI_HintForm01::Show("hint_tap", 600, 600, SideType::LeftUp);
    ASSERT_NE(bar, nullptr);
    Step();
    // The same tap is sent twice. The first arrives one frame after the show and must be ignored,
    // or the tap that brought a bubble up could also close it.
    KeshInputManager::DoFingerDownEvent(0, {10, 10});
    EXPECT_FALSE(bar->closing) << "a tap while the show tween plays is ignored";
    StepSeconds(0.6f);
    KeshInputManager::DoFingerDownEvent(0, {10, 10});
    EXPECT_TRUE(bar->closing);
    EXPECT_EQ(AnimOf(bar), "close");
    StepSeconds(0.3f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_TRUE(bar->WaitForUse);
}

TEST_F(HintFormTest, APressThroughRealInputReachesTheHintBar) {
    for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
        HintBar01* bar = UI_HintForm01::Show(pointer == Pointer::Mouse ? "hint_mouse" : "hint_touch", 600, 600, SideType::LeftUp);
        ASSERT_NE(bar, nullptr);
        StepSeconds(0.6f);
        ASSERT_FALSE(bar->closing);
        // The press lands at (10, 10), far from the bubble at (600, 600): a first-form bubble
        // closes on a press anywhere, not just on itself. Each pointer kind uses its own key.
        PressAndRelease(pointer, {10, 10});
        EXPECT_TRUE(bar->closing);
        StepSeconds(0.3f);
        EXPECT_FALSE(bar->gameObject()->activeSelf());
    }
}

TEST_F(HintFormTest, SecondFormBubblesGoWhenTappedOrAtTheBubbleClosingEvent) {
    HintBar02* a = UI_HintForm02::Show("hint_a", 300, 300, SideType::LeftUp);
    ASSERT_NE(a, nullptr);
    // Unlike the first form, a key that is up is not refused here. The old bubble is inactive as
    // soon as the call returns, with no frame step, and the same holds for the click and the event
    // below.
    HintBar02* again = UI_HintForm02::Show("hint_a", 320, 300, SideType::LeftUp);
    ASSERT_NE(again, nullptr) << "the second form shows a key that is up again";
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "and closes every other bubble";
    PointerEventData click;
    again->OnPointerClick(click);
    EXPECT_FALSE(again->gameObject()->activeSelf());

    HintBar02* b = UI_HintForm02::Show("hint_b", 300, 300, SideType::RightUp);
    ASSERT_NE(b, nullptr);
    KeshEventCenter::PostEvent("OnBubbleBoxClosed");
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(b->WaitForUse);
}

TEST_F(HintFormTest, ABubbleBackgroundIsAsHighAsItsTextPlusAShrinkingMargin) {
    struct Case {
        float minHeight, textHeight, margin, height;
    };
    // The height is the larger of text and minimum, plus the margin less the shortfall. For a
    // minimum of 80, a text of 40 and a margin of 120 that is 80 + (120 - 40) = 160. A shortfall
    // larger than the margin takes nothing off: 200 and 40 are 160 apart, so the result is 200 +
    // 120 = 320.
    const Case cases[] = {
        {80, 40, 120, 160},   // 40 short of the minimum: the margin gives up 40
        {80, 100, 120, 220},  // higher than the minimum: the full margin
        {80, 80, 120, 200},   // exactly the minimum
        {200, 40, 120, 320},  // far below the minimum: the full margin again
        {60, 20, 100, 120},   // the guide's tip margin
        {60, 160, 100, 260},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PaddedHeight(c.minHeight, c.textHeight, c.margin), c.height);

    HintBar02* bar = UI_HintForm02::Show("hint_size", 300, 300, SideType::LeftUp);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->bg->rect().height, PaddedHeight(80, bar->tmp_Context->rectTransform()->rect().height, 120));
}

TEST_F(HintFormTest, EveryBubbleGoesWhenAScreenStartsToShow) {
    HintBar01* first = UI_HintForm01::Show("hint_a", 300, 300, SideType::LeftUp);
    HintBar02* second = UI_HintForm02::Show("hint_b", 300, 300, SideType::LeftUp);
    ASSERT_TRUE(BubbleTipPop::Show("tip", 1, 1, "default"));
    Step();  // the pools subscribe when they start
    WriteContent("Resources/Windows/Note.json",
                 R"({"root": {"name": "Note", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
    GUIControl::OpenWindow("Note");
    // The three kinds react at different speeds: the first form begins to close, the second is
    // gone at once, and the bubble tip is free only after its closing animation.
    EXPECT_TRUE(first->closing);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(BubbleTipPop::instance()->barLt.front()->WaitForUse);
}

TEST_F(HintFormTest, DestroyedPoolsAndBarsAreForgotten) {
    HintBar01* bar = UI_HintForm01::Show("hint_a", 300, 300, SideType::LeftUp);
    ASSERT_NE(bar, nullptr);
    StepSeconds(0.6f);
    HintBar01* other = UI_HintForm01::Show("hint_b", 300, 300, SideType::LeftUp);
    ASSERT_NE(other, nullptr);
    // The pool still lists this bar after it is destroyed, so the next Show has to drop the dead
    // entry before it picks a bar or closes the others.
    KeshTool::DestroyObject(other->gameObject());
    Step();
    EXPECT_NE(UI_HintForm01::Show("hint_c", 300, 300, SideType::LeftUp), nullptr) << "the destroyed bar is dropped";

    // Destroys the pools themselves. The calls that follow, including a tap, must cope with there
    // being none, and the next Show starts again with a new pool holding a single bar.
    GameController::Instance().CleanUICache();
    EXPECT_EQ(UI_HintForm01::instance(), nullptr);
    UI_HintForm01::Dissipate("hint_c");  // no pool: nothing happens
    BubbleTipPop::Dissipate("tip");
    Step();
    KeshInputManager::DoFingerDownEvent(0, {1, 1});
    HintBar01* fresh = UI_HintForm01::Show("hint_c", 300, 300, SideType::LeftUp);
    ASSERT_NE(fresh, nullptr) << "a new pool is made on the next show";
    EXPECT_EQ(UI_HintForm01::instance()->barLt.size(), 1u);
}

}  // namespace
}  // namespace kesh::test

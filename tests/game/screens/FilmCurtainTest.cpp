/*
 * Exercises a pair of curtain bars through FilmCurtain's static calls. One shared curtain is built
 * from a template when first needed, slides its bars in or out, and reports the end of the slide
 * through a callback. The template has to be written before that first use; without it the
 * callback runs at once. Destroying the curtain during a slide drops the callback altogether.
 */
#include "game/screens/FilmCurtain.h"

#include <algorithm>

#include "framework/core/util/KeshTool.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

class FilmCurtainTest : public ScreensTest {
protected:
    void WriteCurtain() {
        // Each `ref` ties a field of the curtain to the child with that id. The bars are anchored
        // to the top and bottom edges and start 80 units beyond them.
        WriteContent("Resources/UI/FilmCurtain.json", R"({"root": {"name": "FilmCurtain", "rectTransform": {},
            "components": [{"type": "FilmCurtain", "fields": {"topCurtain": {"ref": 2}, "downCurtain": {"ref": 3}}}],
            "children": [
              {"id": 2, "name": "Top", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, 80]}},
              {"id": 3, "name": "Down", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "anchoredPosition": [0, -80]}}]}})");
    }
    static float TopY(FilmCurtain* c) { return c->topCurtain->anchoredPosition.y; }
    static float DownY(FilmCurtain* c) { return c->downCurtain->anchoredPosition.y; }
};

TEST_F(FilmCurtainTest, MadeOnceUnderTheRootUIParentAndAgainOnceDestroyed) {
    WriteCurtain();
    StartRoot();
    FilmCurtain* first = FilmCurtain::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), uiLayer);
    EXPECT_EQ(FilmCurtain::instance(), first);

    KeshTool::DestroyObject(first->gameObject());
    Step();
    FilmCurtain* second = FilmCurtain::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FilmCurtain::instance(), second);
    // A count of 1 shows that the destroyed curtain is no longer under the parent beside its
    // successor.
    EXPECT_EQ(uiLayer->childCount(), 1);
}

TEST_F(FilmCurtainTest, BarsSlideAHundredAndFiftyUnitsAndCallBackOnce) {
    WriteCurtain();
    StartRoot();
    struct Case {
        bool open;
        float topFrom, topTo;
    };
    // The order matters: closing starts at -70, where opening left the same curtain.
    const Case cases[] = {{true, 80, -70}, {false, -70, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open" : "close");
        int calls = 0;
        FilmCurtain::Move(c.open, 0.4f, [&] { ++calls; });
        FilmCurtain* curtain = FilmCurtain::instance();
        EXPECT_FLOAT_EQ(TopY(curtain), c.topFrom);
        EXPECT_FLOAT_EQ(DownY(curtain), -c.topFrom);
        StepSeconds(0.2f);
        EXPECT_EQ(calls, 0);
        // Both directions pass the midpoint (80 - 70) / 2 = 5 halfway through; the margin of 10
        // does not demand a perfectly even slide.
        EXPECT_NEAR(TopY(curtain), (c.topFrom + c.topTo) / 2, 10);
        StepSeconds(0.25f);
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(TopY(curtain), c.topTo);
        EXPECT_FLOAT_EQ(DownY(curtain), -c.topTo);
        StepSeconds(0.5f);
        EXPECT_EQ(calls, 1) << "the completion is one-shot";
    }
}

TEST_F(FilmCurtainTest, ASwitchDuringTheLastOneStillCallsBack) {
    WriteCurtain();
    StartRoot();
    std::vector<std::string> journal;
    FilmCurtain::Move(true, 0.4f, [&] { journal.push_back("story"); });
    StepSeconds(0.1f);
    // This interrupts a slide that still has 0.3 s to run. The new callback must arrive exactly
    // once; whether "story" is heard as well is left open.
    FilmCurtain::Move(false, 0.4f, [&] { journal.push_back("play"); });
    StepSeconds(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "play"), 1);
    EXPECT_FLOAT_EQ(TopY(FilmCurtain::instance()), 80);
}

TEST_F(FilmCurtainTest, WithoutItsTemplateTheSwitchGoesOnAtOnce) {
    StartRoot();
    int calls = 0;
    FilmCurtain::Move(true, 0.4f, [&] { ++calls; });
    // No frame has run yet, so the callback came from within Move itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("未找到预制:UI/FilmCurtain"), 1);
}

TEST_F(FilmCurtainTest, CurtainDestroyedMidwayNeverCallsBack) {
    WriteCurtain();
    StartRoot();
    int calls = 0;
    FilmCurtain::Move(true, 0.4f, [&] { ++calls; });
    KeshTool::DestroyObject(FilmCurtain::instance()->gameObject());
    // One second is well past the 0.4 s slide, so a callback still waiting would have been heard.
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace kesh::test

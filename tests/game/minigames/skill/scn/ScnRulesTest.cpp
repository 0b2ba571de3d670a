/*
 * Checks the plain rules behind the room scripts with no scene, skeleton or clock. The rule
 * objects are small state machines: a test feeds them clicks and the ends of animations by hand
 * and compares each answer. Input at the wrong moment is answered with nullopt, Ignored or None
 * and must leave the state as it was. The album, clock and postcard rules are functions of their
 * arguments alone, so tables of values are enough for them.
 */
#include "game/minigames/skill/scn/ScnRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::scn {
namespace {

// Begin starts a drag that lasts until Returned, not until the finger lifts; in between a click
// gives no value.
TEST(ScnRulesTest, SpiderStepsWriteOneTwoAndFive) {
    SpiderRules spider;
    EXPECT_EQ(spider.Click(), SpiderValues::clicked) << "a click at rest";
    EXPECT_EQ(spider.Returned(), std::nullopt) << "no run back without a drag";
    EXPECT_EQ(spider.Begin(), SpiderValues::dragged);
    EXPECT_TRUE(spider.Dragging());
    EXPECT_EQ(spider.Click(), std::nullopt) << "a click while dragged or running back";
    EXPECT_EQ(spider.Returned(), SpiderValues::returned);
    EXPECT_FALSE(spider.Dragging());
    EXPECT_EQ(spider.Returned(), std::nullopt) << "one arrival per drag";
    EXPECT_EQ(spider.Click(), SpiderValues::clicked);
}

struct ScnCounterCase {
    const char* name;
    int count;
    // 'c' a click, 'p' its animation played, 'r' re-enabled.
    std::string steps;
    std::vector<ClickCounter::Step> expected;  // one per click
    // The state after the last of `steps`.
    int counter;
    bool busy;
};

// In "cccpcc" the first click counts, the next two are ignored, `p` frees the counter, the fourth
// click makes 2 and the fifth is ignored. Once the count is reached, `p` no longer frees it; only
// `r` does, and it also sets the counter back to 0. A count under one behaves like one.
const ScnCounterCase kScnCounterCases[] = {
    {"third click sets the status", 3, "cpcpc", {ClickCounter::Step::Play, ClickCounter::Step::Play, ClickCounter::Step::Reached}, 3, true},
    {"clicks while playing do not count", 3, "cccpcc",
     {ClickCounter::Step::Play, ClickCounter::Step::Ignored, ClickCounter::Step::Ignored, ClickCounter::Step::Play,
      ClickCounter::Step::Ignored},
     2, true},
    {"reached stays busy", 2, "cpcpcc",
     {ClickCounter::Step::Play, ClickCounter::Step::Reached, ClickCounter::Step::Ignored, ClickCounter::Step::Ignored}, 2, true},
    {"a count of one on the first click", 1, "c", {ClickCounter::Step::Reached}, 1, true},
    {"a count under one on the first click", 0, "c", {ClickCounter::Step::Reached}, 1, true},
    {"re-enabled starts afresh", 3, "cpcpcrc", {ClickCounter::Step::Play, ClickCounter::Step::Play, ClickCounter::Step::Reached,
                                                ClickCounter::Step::Play}, 1, true},
};

TEST(ScnRulesTest, CounterTable) {
    for (const ScnCounterCase& c : kScnCounterCases) {
        ClickCounter counter(c.count);
        std::vector<ClickCounter::Step> got;
        for (char s : c.steps) {
            // Only clicks give an answer to compare, so `expected` has no entries for `p` and `r`.
            if (s == 'c') got.push_back(counter.Click());
            if (s == 'p') counter.Played();
            if (s == 'r') counter.Reset();
        }
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(counter.Counter(), c.counter) << c.name;
        EXPECT_EQ(counter.Busy(), c.busy) << c.name;
    }
}

TEST(ScnRulesTest, SnowAlternatesAndIgnoresClicksWhileItsActPlays) {
    SnowRules snow;
    EXPECT_EQ(snow.Click(), SnowRules::Act::Snow);
    EXPECT_EQ(snow.Click(), SnowRules::Act::None) << "busy";
    // Snowing begins when the act ends, not at the click, and the fall does not make the globe
    // busy.
    snow.ActEnded();
    EXPECT_TRUE(snow.Snowing());
    EXPECT_FALSE(snow.Busy());
    EXPECT_EQ(snow.Click(), SnowRules::Act::NoSnow) << "during the fall";
    snow.ActEnded();
    snow.FallEnded();
    EXPECT_FALSE(snow.Snowing());
    EXPECT_EQ(snow.Click(), SnowRules::Act::Snow);
    // Comes right after a click, while the globe is busy, so the reset has something to undo.
    snow.Reset();
    EXPECT_FALSE(snow.Busy());
    EXPECT_FALSE(snow.Snowing());
}

TEST(ScnRulesTest, AlbumCyclesThroughItsActs) {
    struct Case {
        int counter, count, play, next;
    };
    // `play` is the index to play now and `next` the counter to keep: 2 of 3 plays the last act
    // and wraps to 0. A counter out of range, such as 5 or -1, starts over at 0. With no acts,
    // `play` is -1 and `next` 0.
    const Case cases[] = {{0, 3, 0, 1}, {1, 3, 1, 2}, {2, 3, 2, 0}, {0, 1, 0, 0}, {5, 3, 0, 1}, {-1, 3, 0, 1}, {0, 0, -1, 0}};
    for (const Case& c : cases) {
        const AlbumStep step = AlbumNext(c.counter, c.count);
        EXPECT_EQ(step.play, c.play) << c.counter << " of " << c.count;
        EXPECT_EQ(step.next, c.next) << c.counter << " of " << c.count;
    }
}

TEST(ScnRulesTest, ClockHandsTurnThirtyDegreesClockwisePerClick) {
    struct Case {
        int counter;
        float angle;
        const char* skin;
    };
    // Each hour is -30 degrees, kept between -180 and 180: 6 gives -180, while 7 gives -210 and so
    // 150. Both 0 and 12 read as "12".
    const Case cases[] = {{0, 0, "12"},  {1, -30, "1"},  {3, -90, "3"},  {6, -180, "6"},
                          {7, 150, "7"}, {9, 90, "9"},   {11, 30, "11"}, {12, 0, "12"}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ClockAngle(c.counter), c.angle) << c.counter;
        EXPECT_EQ(HourSkin(c.counter), c.skin) << c.counter;
    }
    int counter = 0;
    for (int i = 0; i < 12; ++i) counter = ClockNext(counter, 12);
    EXPECT_EQ(counter, 0) << "twelve clicks come round";
    EXPECT_EQ(HourSkin(counter), "12");
    EXPECT_EQ(ClockNext(11, 12), 0);
    // The limit itself is never returned: 3 plus 1 reaches 4 and becomes 0.
    EXPECT_EQ(ClockNext(3, 4), 0);
    EXPECT_EQ(ClockNext(5, 0), 0) << "no limit keeps the hand at 0";
    EXPECT_EQ(ClockNext(20, 12), 0) << "a counter past the limit returns";
}

TEST(ScnRulesTest, PostcardSidePerStatusValue) {
    EXPECT_EQ(PostcardSideOf(4), PostcardSide::Closed);
    EXPECT_EQ(PostcardSideOf(2), PostcardSide::Open);
    // Any of these values leaves the card's side alone, negative ones included.
    for (int v : {0, 1, 3, 5, -2}) EXPECT_EQ(PostcardSideOf(v), PostcardSide::Unchanged) << v;
}

}  // namespace
}  // namespace kesh::scn

/*
 * Drives the page state machine of a two-page viewer through strings of one-letter steps. Open, a
 * turn or Close only starts a movement; Finish ends it, and until then further steps are refused.
 * Each case plays its string on a new ViewerPages through ViewerStep, collects the answers and
 * compares them with the final page, state and lock.
 */
#include "game/minigames/skill/viewers/ViewerPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kesh::viewers {
namespace {

// Steps by letter: o open, r right, l left, c close, f finish; each with whether it started.
bool ViewerStep(ViewerPages& pages, char step) {
    switch (step) {
        case 'o': return pages.Open();
        case 'r': return pages.TurnRight();
        case 'l': return pages.TurnLeft();
        case 'c': return pages.Close();
        // Finish gives no answer of its own here, so an f adds a '1' whatever it did.
        default: pages.Finish(); return true;
    }
}

TEST(ViewerPagesTest, TurnsLockTheViewer) {
    struct Case {
        const char* name;
        std::string steps;
        std::string started;  // '1' started, '0' refused, per step
        // 0 while neither page lies open, which includes a turn under way.
        int page;
        ViewerState state;
    };
    const Case cases[] = {
        {"opens on the first page", "of", "11", 1, ViewerState::First},
        {"no turn before it is open", "orf", "101", 1, ViewerState::First},
        {"right then left", "ofrflf", "111111", 1, ViewerState::First},
        {"a second click during a turn starts nothing", "ofrrf", "11101", 2, ViewerState::Second},
        {"left on the first page is refused", "ofl", "110", 1, ViewerState::First},
        {"right on the second page is refused", "ofrfr", "11110", 2, ViewerState::Second},
        {"no close during a turn", "ofrc", "1110", 0, ViewerState::TurningRight},
        {"no close during the opening", "oc", "10", 0, ViewerState::Opening},
        {"close from the second page", "ofrfcf", "111111", 0, ViewerState::Closed},
        {"nothing after the close", "ofcfrco", "1111000", 0, ViewerState::Closed},
        {"a second close while closing", "ofcc", "1110", 0, ViewerState::Closing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerPages pages;
        std::string started;
        // For "ofrrf" this builds "11101": the second r meets a running turn, and f then ends the
        // first one on page 2.
        for (char step : c.steps) started += ViewerStep(pages, step) ? '1' : '0';
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(pages.Page(), c.page);
        EXPECT_EQ(pages.State(), c.state);
        // Closed is expected to be unlocked although it refuses later steps, so Locked alone does
        // not tell whether a step would start.
        EXPECT_EQ(pages.Locked(), c.state == ViewerState::Opening || c.state == ViewerState::TurningRight ||
                                      c.state == ViewerState::TurningLeft || c.state == ViewerState::Closing);
    }
}

}  // namespace
}  // namespace kesh::viewers

/*
 * Checks the arithmetic behind a two-track note game, with no scene and no clock. Notes travel
 * towards larger x, and their type sets where they are to be pressed and released. The tests go
 * from those places to the hit windows around them, then to the choice of the note a track judges
 * and what its goal shows. The last one walks the progress object through its phases, where
 * creating notes and hitting them are counted separately.
 */
#include "game/minigames/skill/gg2/Gg2Rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kesh::gg2 {
namespace {

TEST(Gg2RulesTest, ThePlacesOfEachKindOfNote) {
    struct Case {
        int type;
        // A hold's marker lies midway between its two targets: (422 + 862) / 2 = 642. A tap is
        // marked at its press target. Types other than these two share one fallback row.
        float press, release, marker;
    } cases[] = {{Tap, 820, 1040, 820}, {Hold, 422, 862, 642}, {2, -220, 220, 0}, {-1, -220, 220, 0}};
    for (const Case& c : cases) {
        const Gg2Targets t = TargetsOf(c.type);
        EXPECT_FLOAT_EQ(t.press, c.press) << c.type;
        EXPECT_FLOAT_EQ(t.release, c.release) << c.type;
        EXPECT_FLOAT_EQ(t.marker, c.marker) << c.type;
    }
    EXPECT_FLOAT_EQ(SwitchX(0), -549);
    EXPECT_FLOAT_EQ(SwitchX(1), -25);
    // Indices off the table get a fallback, 0 here and "default" for skins, rather than an error.
    EXPECT_FLOAT_EQ(SwitchX(7), 0);
    EXPECT_FLOAT_EQ(TrackHeight(0), 119.4f);
    EXPECT_FLOAT_EQ(TrackHeight(1), -195.3f);
    EXPECT_EQ(SkinName(0), "a");
    EXPECT_EQ(SkinName(4), "e");
    EXPECT_EQ(SkinName(5), "default");
    EXPECT_EQ(SkinName(-1), "default");
}

TEST(Gg2RulesTest, TheHitWindowOfPressesReleasesAndPassingNotes) {
    using R = PressResult;
    struct Case {
        int type;
        float x;
        // The window is 170 to each side of the press target with both ends excluded: a tap hits
        // for 650 < x < 990, a hold starts for 252 < x < 592. A press outside it is a miss even
        // when the note is still far away, while other types ignore presses.
        R press;
    } presses[] = {
        {Tap, 820, R::Hit},        {Tap, 650.1f, R::Hit},      {Tap, 989.9f, R::Hit},      {Tap, 650, R::Miss},
        {Tap, 990, R::Miss},       {Tap, -500, R::Miss},       {Hold, 422, R::HoldStart},  {Hold, 252.5f, R::HoldStart},
        {Hold, 592, R::Miss},      {Hold, 820, R::Miss},       {3, 0, R::Nothing},         {3, 820, R::Nothing},
    };
    for (const Case& c : presses) EXPECT_EQ(JudgePress(c.type, c.x), c.press) << c.type << " at " << c.x;

    struct Release {
        float x;
        bool hits;
    } releases[] = {{862, true}, {692.5f, true}, {1031, true}, {692, false}, {1032, false}, {422, false}};
    for (const Release& c : releases) EXPECT_EQ(ReleaseHits(c.x), c.hits) << c.x;

    struct Pass {
        int type;
        float x;
        // At exactly 990 a press already misses, but the tap has not passed yet; that takes a
        // larger x. A hold has two deadlines: 592 while it is not pressed, 1032 once it is held.
        bool holding, passed;
    } passes[] = {
        {Tap, 990, false, false}, {Tap, 990.5f, false, true}, {Hold, 592, false, false}, {Hold, 593, false, true},
        {Hold, 1031, true, false}, {Hold, 1033, true, true},  {3, 221, false, true},
    };
    for (const Pass& c : passes) EXPECT_EQ(PassedBy(c.type, c.x, c.holding), c.passed) << c.type << " at " << c.x;
    // The bar is 60 wide at the press target and grows one for one with x: 642 - 422 + 60 = 280.
    EXPECT_FLOAT_EQ(HoldProgress(422), 60);
    EXPECT_FLOAT_EQ(HoldProgress(642), 280);
}

TEST(Gg2RulesTest, TheFirstNoteOfATrackIsTheOldestLiveOne) {
    // Each entry is a track and an idle flag, oldest first. Entry 0 is idle and skipped, so track
    // 0 yields index 2, ahead of the younger 3.
    const std::vector<Gg2NoteState> notes{{0, true}, {1, false}, {0, false}, {0, false}};
    EXPECT_EQ(FirstOnTrack(notes, 0), 2);
    EXPECT_EQ(FirstOnTrack(notes, 1), 1);
    EXPECT_EQ(FirstOnTrack({{0, true}}, 0), -1);
    EXPECT_EQ(FirstOnTrack({}, 1), -1);
}

TEST(Gg2RulesTest, AGoalChangesOnlyWhenItsFirstNoteLooksDifferent) {
    struct Case {
        int type, sprite, shownType, shownSprite;
        bool holding;
        // No value means the goal stays as it is; otherwise it holds the new sprite and x. The
        // same sprite after a hold still needs an update, since the goal moves from 642 to 820. A
        // hold shows sprite -1 and is set again even if unchanged, until it is pressed.
        std::optional<Gg2GoalShow> expected;
    } cases[] = {
        {Tap, 3, Tap, 3, false, std::nullopt},    // the same tap: unchanged
        {Tap, 3, Tap, 1, false, Gg2GoalShow{3, 820}},
        {Tap, 3, Hold, 3, false, Gg2GoalShow{3, 820}},
        {Tap, 0, -1, -1, false, Gg2GoalShow{0, 820}},  // nothing shown yet
        {Hold, 1, Tap, 1, false, Gg2GoalShow{-1, 642}},
        {Hold, 1, Hold, 1, true, std::nullopt},   // a hold is pressed
        {Hold, 1, Hold, 1, false, Gg2GoalShow{-1, 642}},
        {4, 2, Tap, 2, false, Gg2GoalShow{0, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(GoalFor(c.type, c.sprite, c.shownType, c.shownSprite, c.holding), c.expected) << i;
    }
}

TEST(Gg2RulesTest, FourPhasesInTurnAndAMissRestartsThePhase) {
    using S = Gg2Progress::Step;
    // The list gives the notes in each phase. Created moves NextNote on and Right raises Count, so
    // a phase can have all its notes out while hits are still owed.
    Gg2Progress p({2, 1, 1, 3});
    EXPECT_TRUE(p.MoreToCreate());
    p.Created();
    p.Created();
    EXPECT_FALSE(p.MoreToCreate());
    EXPECT_EQ(p.Right(), S::Continue);
    // A miss in the middle of the phase: from its first note, nothing counted.
    p.Miss();
    EXPECT_EQ(p.Phase(), 0);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(p.NextNote(), 0);
    p.Created();
    p.Created();
    EXPECT_EQ(p.Right(), S::Continue);
    EXPECT_EQ(p.Right(), S::PhaseDone);
    EXPECT_EQ(p.Phase(), 1);
    EXPECT_EQ(p.NextNote(), 0);
    p.Created();
    EXPECT_EQ(p.Right(), S::PhaseDone);
    p.Created();
    EXPECT_EQ(p.Right(), S::PhaseDone);
    EXPECT_EQ(p.Phase(), 3);
    p.Miss();  // an earlier phase stays passed
    EXPECT_EQ(p.Phase(), 3);
    EXPECT_EQ(p.Right(), S::Continue);
    EXPECT_EQ(p.Right(), S::Continue);
    EXPECT_EQ(p.Right(), S::Finished);
    // The phase now stands one past the list, and NotesIn still has an answer for it.
    EXPECT_EQ(p.Phase(), 4);
    EXPECT_EQ(p.NotesIn(4), 99);
}

}  // namespace
}  // namespace kesh::gg2

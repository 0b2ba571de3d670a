#include "game/minigames/skill/gg2/ViolineGameNoteManager.h"

#include "engine/core/Transform.h"
#include "game/minigames/frame/MiniGameRegistry.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gg2Id = "C1_GG2_Violin";
// The design height of each track (the template's layout) and a point on it left of the goals.
constexpr float gg2TrackY[2] = {575.5f, 323.8f};
constexpr float gg2PadX = 700;

class ViolinGameTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gg2Id);
    }
    gg2::ViolineGameNoteManager* OpenGame() {
        UI_MiniGameWindow* window = OpenSettled(gg2Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gg2::ViolineGameNoteManager>() : nullptr;
    }
    void Press(int track, int button = 0) {
        Input::InjectMouseMove({gg2PadX, gg2TrackY[track]});
        Input::InjectMouseButton(button, true);
        Step();
    }
    void Release(int button = 0) {
        Input::InjectMouseButton(button, false);
        Step();
    }
    void Tap(int track) {
        Press(track);
        Release();
    }
    // Steps until the note reaches x (at most 10 s); false when it never does.
    bool StepUntilAt(gg2::NoteGG2* note, float x) {
        for (int i = 0; i < 1000 && note && note->X() < x; ++i) Step();
        return note && note->X() >= x;
    }
    // Steps until the game has a first note on some track (at most 10 s).
    gg2::NoteGG2* NextNote(gg2::ViolineGameNoteManager* game) {
        for (int i = 0; i < 1000; ++i) {
            for (const auto& note : game->Notes())
                if (note && !note->idle) return note.get();
            Step();
        }
        return nullptr;
    }
    // Plays the oldest note right at its targets.
    void PlayRight(gg2::ViolineGameNoteManager* game) {
        gg2::NoteGG2* note = NextNote(game);
        ASSERT_NE(note, nullptr);
        const int type = note->data.type;
        ASSERT_TRUE(StepUntilAt(note, gg2::TargetsOf(type).press - 20));
        const int track = note->Track();
        Press(track);
        if (type == gg2::Hold) {
            ASSERT_TRUE(StepUntilAt(note, gg2::TargetsOf(type).release - 20));
        }
        Release();
    }
    int LiveNotes(gg2::ViolineGameNoteManager* game) const {
        int n = 0;
        for (const auto& note : game->Notes()) n += (note && !note->idle) ? 1 : 0;
        return n;
    }
};

TEST_F(ViolinGameTest, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gg2Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gg2");
    EXPECT_EQ(row->rootType, "gg2.ViolineGameNoteManager");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(ViolinGameTest, FourPhasesPlayedRightGiveOneUnlock) {
    gg2::ViolineGameNoteManager* game = OpenGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->Busy()) << "until 2 s after the first frame";
    Tap(0);
    EXPECT_EQ(LiveNotes(game), 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(game->Busy());
    ASSERT_NE(game->violineGamePegBoxCtr, nullptr);
    EXPECT_EQ(game->violineGamePegBoxCtr->LineSkin(), "A");
    Tap(1);  // a track with no note: nothing
    EXPECT_FALSE(game->Busy());

    // Phase A: two taps; the goals show each first note's sprite at the tap mark.
    gg2::NoteGG2* first = NextNote(game);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game->FirstNote(0), first);
    EXPECT_EQ(first->Skin(), "a");
    EXPECT_EQ(first->Animation(), "loop-breathing");
    EXPECT_EQ(game->goals[0]->Shown(), 0);
    EXPECT_FLOAT_EQ(game->goals[0]->transform()->localPosition().x, 820);
    PlayRight(game);
    EXPECT_EQ(first->Animation(), "act-correct");
    EXPECT_EQ(game->Progress().Count(), 1);
    PlayRight(game);
    EXPECT_EQ(game->Progress().Phase(), 1);
    EXPECT_EQ(game->violineGamePegBoxCtr->StringState(0), "pass");

    // Phase D: a hold, its bar growing while it is held, then a tap.
    gg2::NoteGG2* hold = NextNote(game);
    ASSERT_NE(hold, nullptr);
    ASSERT_EQ(hold->data.type, gg2::Hold);
    EXPECT_EQ(game->goals[0]->Shown(), -1);
    EXPECT_FLOAT_EQ(game->goals[0]->transform()->localPosition().x, 642);
    ASSERT_TRUE(StepUntilAt(hold, 430));
    Press(0);
    EXPECT_TRUE(game->Holding());
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(game->goals[0]->maskRect->sizeDelta.x, hold->X() - 422 + 60 - hold->data.speed * 0.01f);
    ASSERT_TRUE(StepUntilAt(hold, 850));
    Release();
    EXPECT_FALSE(game->Holding());
    EXPECT_FALSE(game->Busy());
    PlayRight(game);
    EXPECT_EQ(game->Progress().Phase(), 2);

    // Phase E: a note that switches to track 1 becomes its first note there at once.
    gg2::NoteGG2* switcher = NextNote(game);
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(switcher->data.changeTrack);
    EXPECT_EQ(game->FirstNote(0), switcher);
    ASSERT_TRUE(StepUntilAt(switcher, -540));
    EXPECT_EQ(switcher->Track(), 1);
    EXPECT_EQ(game->FirstNote(1), switcher);
    EXPECT_EQ(game->goals[1]->Shown(), 2);
    PlayRight(game);
    PlayRight(game);
    EXPECT_EQ(game->Progress().Phase(), 3);

    // Phase G: three taps, then the game reports once.
    PlayRight(game);
    PlayRight(game);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 0);
    PlayRight(game);
    EXPECT_TRUE(game->Accomplished());
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 1);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.65f);
    EXPECT_EQ(GameStatus(gg2Id), 1);
    VellicorGameManager::miniGameUnlocking() = false;
    Tap(0);
    StepSeconds(3);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), 1);
    EXPECT_EQ(LiveNotes(game), 0) << "no note after the end";
}

TEST_F(ViolinGameTest, OnlyALeftPressOfTheFirstPointerWhileControllablePlays) {
    gg2::ViolineGameNoteManager* game = OpenGame();
    ASSERT_NE(game, nullptr);
    gg2::NoteGG2* note = NextNote(game);
    ASSERT_NE(note, nullptr);
    ASSERT_LT(note->X(), 0.f) << "far from its goal: a press would be a miss";
    Press(0, 1);
    Release(1);
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, {gg2PadX, gg2TrackY[0]});
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, {gg2PadX, gg2TrackY[0]});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    VellicorGameManager::SetStory();
    Tap(0);
    VellicorGameManager::SetPlay();
    EXPECT_FALSE(game->Busy());
    // The first finger's press counts like the mouse: here a miss.
    Input::InjectTouch(0, TouchPhase::Began, {gg2PadX, gg2TrackY[0]});
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {gg2PadX, gg2TrackY[0]});
    Step();
    EXPECT_TRUE(game->Busy());
}

TEST_F(ViolinGameTest, AMissRestartsThePhaseAndDropsTheNotesStillToCome) {
    gg2::ViolineGameNoteManager* game = OpenGame();
    ASSERT_NE(game, nullptr);
    // The second note of phase A waits 3 s: longer than the restart.
    game->ndA[1].interval = 3;
    PlayRight(game);
    ASSERT_EQ(game->Progress().Count(), 1);
    gg2::NoteGG2* second = NextNote(game);
    ASSERT_NE(second, nullptr);
    // Never pressed: a miss once it is more than 170 past its goal.
    ASSERT_TRUE(StepUntilAt(second, 990));
    EXPECT_FALSE(game->Busy());
    Step();
    EXPECT_TRUE(game->Busy());
    EXPECT_EQ(second->Animation(), "act-error");
    EXPECT_EQ(game->Progress().Count(), 0);
    EXPECT_EQ(game->violineGamePegBoxCtr->StringState(0), "down");
    EXPECT_EQ(game->goals[0]->Shown(), gg2::missSprite);
    EXPECT_EQ(game->goals[1]->Shown(), gg2::missSprite);
    StepSeconds(0.5f);
    EXPECT_TRUE(second->idle) << "gone 0.46 s after its error";
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // The phase again from its first note, 2 s plus its interval (0.5 s) after the miss.
    StepSeconds(1.9f);
    EXPECT_EQ(LiveNotes(game), 0);
    StepSeconds(0.15f);
    ASSERT_EQ(LiveNotes(game), 1);
    EXPECT_EQ(game->Progress().Phase(), 0);
    EXPECT_EQ(game->violineGamePegBoxCtr->StringState(0), "up");
    // A press far from the goal is a miss; the second note due 3 s after the first never comes.
    gg2::NoteGG2* again = NextNote(game);
    ASSERT_TRUE(StepUntilAt(again, -500));
    Tap(0);
    EXPECT_TRUE(game->Busy());
    StepSeconds(2.2f);
    EXPECT_EQ(LiveNotes(game), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(LiveNotes(game), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(LiveNotes(game), 1) << "no stray note from before the miss";
}

TEST_F(ViolinGameTest, AHoldReleasedEarlyOrHeldTooLongIsAMiss) {
    gg2::ViolineGameNoteManager* game = OpenGame();
    ASSERT_NE(game, nullptr);
    PlayRight(game);
    PlayRight(game);
    gg2::NoteGG2* hold = NextNote(game);
    ASSERT_EQ(hold->data.type, gg2::Hold);
    ASSERT_TRUE(StepUntilAt(hold, 422));
    Press(0);
    ASSERT_TRUE(StepUntilAt(hold, 650));
    Release();  // 212 short of its end mark
    EXPECT_TRUE(game->Busy());
    EXPECT_FALSE(game->Holding());
    EXPECT_EQ(game->Progress().Phase(), 1) << "the passed phase stays passed";

    StepSeconds(2.1f);
    hold = NextNote(game);
    ASSERT_TRUE(StepUntilAt(hold, 422));
    Press(0);
    ASSERT_TRUE(StepUntilAt(hold, 1032));
    EXPECT_FALSE(game->Busy());
    Step();
    EXPECT_TRUE(game->Busy()) << "held past its end mark";
    Release();
}

TEST_F(ViolinGameTest, ClosedMidHoldOrDuringTheRestart) {
    // Mid-hold, with notes moving, tweens and the next note's timed call pending.
    gg2::ViolineGameNoteManager* game = OpenGame();
    ASSERT_NE(game, nullptr);
    PlayRight(game);
    PlayRight(game);
    gg2::NoteGG2* hold = NextNote(game);
    ASSERT_TRUE(StepUntilAt(hold, 430));
    Press(0);
    StepSeconds(0.1f);
    Close();
    Release();
    StepSeconds(3);
    EXPECT_FALSE(Shown());

    // After a miss: the error animations, the recycling and the restart are pending.
    game = OpenGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Progress().Phase(), 0) << "a fresh game";
    gg2::NoteGG2* note = NextNote(game);
    ASSERT_NE(note, nullptr);
    Tap(note->Track());
    ASSERT_TRUE(game->Busy());
    StepSeconds(0.2f);
    Close();
    const int closedPosts = Posts("OnBubbleBoxClosed");
    StepSeconds(4);
    EXPECT_EQ(Posts("OnBubbleBoxClosed"), closedPosts);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    EXPECT_EQ(GameStatus(gg2Id), 0);
    EXPECT_TRUE(Errors().empty()) << Errors();
}

}  // namespace
}  // namespace kesh::test

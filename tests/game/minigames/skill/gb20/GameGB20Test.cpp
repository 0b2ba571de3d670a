/*
 * Plays the key game through injected mouse and touch input and checks what comes out: the last
 * four notes, the story post, the saved status and the sounds. A press reaches the rules at once,
 * while its note pops for 0.6 s and the status is written some time after the post. The helpers
 * therefore differ in how much time they let pass, and the choice between them decides which state
 * a test sees.
 */
#include "game/minigames/skill/gb20/GameGB20.h"

#include "game/minigames/frame/MiniGameRegistry.h"
#include "game/minigames/skill/gb20/KeyGB20.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

constexpr const char* gb20Id = "C1_GB20_Keys";
constexpr const char* gb20Sound = "room_chime";

// Screen points of the bundled template (the panel at the screen's centre, y upwards).
Vector2 Gb20Key(int n) { return {510.f + 100.f * static_cast<float>(n), 460}; }

class GameGB20Test : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        UseBundledGame(gb20Id);
    }
    // Gives null when the window or its game object did not open, so callers assert on the result
    // before using it.
    gb20::GameGB20* OpenKeys() {
        UI_MiniGameWindow* window = OpenSettled(gb20Id);
        return window && window->gameGo ? window->gameGo->GetComponent<gb20::GameGB20>() : nullptr;
    }
    gb20::KeyGB20* Key(gb20::GameGB20* game, int n) const {
        for (gb20::KeyGB20* key : game->gameObject()->GetComponentsInChildren<gb20::KeyGB20>())
            if (key->id == n) return key;
        return nullptr;
    }
    // A click on key n, then the note's 0.6 s pop.
    void Play(int n) {
        Click(Gb20Key(n).x, Gb20Key(n).y);
        // The extra 0.05 s takes the step past the end of the pop, so the next press of the same
        // key sounds again.
        StepSeconds(0.65f);
    }
    // Leaves the button down, so that the held state can be examined; Lift ends it.
    void Hold(int n) {
        Input::InjectMouseMove(Gb20Key(n));
        Step();
        Input::InjectMouseButton(0, true);
        Step();
    }
    void Lift() {
        Input::InjectMouseButton(0, false);
        Step();
    }
};

TEST_F(GameGB20Test, TheRegistryRowReportsWithUnlock) {
    const MiniGameRow* row = MiniGameRegistry::Find(gb20Id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->code, "gb20");
    EXPECT_EQ(row->rootType, "gb20.GameGB20");
    EXPECT_EQ(row->style, ReportStyle::OwnUnlock);
}

TEST_F(GameGB20Test, TheTuneAfterAnotherKeyUnlocksOnTheLastPressAndAgainWhenReplayed) {
    gb20::GameGB20* game = OpenKeys();
    ASSERT_NE(game, nullptr) << log.Joined();
    // Ignored: the right button and a second finger.
    Click(Gb20Key(7).x, Gb20Key(7).y, 1);
    // The first finger goes down away from the keys and stays there, which makes the touch on key
    // 7 a second finger.
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Step();
    Input::InjectTouch(1, TouchPhase::Began, Gb20Key(7));
    Step();
    Input::InjectTouch(1, TouchPhase::Ended, Gb20Key(7));
    Step();
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    Step();
    EXPECT_EQ(game->Rules().Values(), (gb20::Gb20Rules::Notes{0, 0, 0, 0}));

    // These four leave 3, 7, 1, 5 in the window. The next 5 pushes the 3 out and completes the
    // tune.
    for (int n : {3, 7, 1, 5}) Play(n);
    EXPECT_EQ(Posts("OnMGStoryModel"), 0);
    Play(5);
    EXPECT_EQ(game->Rules().Values(), (gb20::Gb20Rules::Notes{7, 1, 5, 5}));
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);
    StepSeconds(0.7f);
    EXPECT_EQ(GameStatus(gb20Id), 1);
    EXPECT_EQ(Sounds(gb20Sound), 5);

    // Keys play in story mode too: a fifth press moves the window on, the tune again clears again.
    ASSERT_FALSE(VellicorGameManager::Controllable());
    Play(5);
    EXPECT_EQ(game->Rules().Values(), (gb20::Gb20Rules::Notes{1, 5, 5, 5}));
    // The window goes from 1, 5, 5, 5 through 5, 5, 5, 7 and 5, 5, 7, 1 and 5, 7, 1, 5 to the
    // tune, so the second clear comes on the fourth of these presses.
    for (int n : {7, 1, 5, 5}) Play(n);
    EXPECT_EQ(game->Rules().Clears(), 2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 2);
}

TEST_F(GameGB20Test, APressWhileItsNoteStillPopsCountsButIsSilent) {
    gb20::GameGB20* game = OpenKeys();
    ASSERT_NE(game, nullptr);
    gb20::KeyGB20* five = Key(game, 5);
    ASSERT_NE(five, nullptr);

    Hold(5);
    EXPECT_TRUE(five->NoteShowing());
    EXPECT_EQ(five->KeyAnimation(), "loop2") << "held down";
    Lift();
    EXPECT_EQ(five->KeyAnimation(), "loop1") << "released";
    Click(Gb20Key(5).x, Gb20Key(5).y);
    // Another key's note is its own.
    Click(Gb20Key(1).x, Gb20Key(1).y);
    EXPECT_EQ(game->Rules().Values(), (gb20::Gb20Rules::Notes{0, 5, 5, 1}));
    // Three presses but two sounds: the first 5 and the 1. The second 5 fell within the pop of the
    // first.
    EXPECT_EQ(Sounds(gb20Sound), 2);

    StepSeconds(0.65f);
    EXPECT_FALSE(five->NoteShowing());
    Play(5);
    EXPECT_EQ(Sounds(gb20Sound), 3) << "the note has ended: the key sounds again";
}

TEST_F(GameGB20Test, ClosedWithAKeyHeldMidNoteAndWithThePendingStatus) {
    gb20::GameGB20* game = OpenKeys();
    ASSERT_NE(game, nullptr);
    for (int n : {7, 1, 5}) Play(n);
    // Click rather than Play: the 0.65 s that Play adds could let the status be written before the
    // close, and the pending case would go untested.
    Click(Gb20Key(5).x, Gb20Key(5).y);
    ASSERT_EQ(Posts("OnMGStoryModel"), 1);
    Hold(2);
    Close();
    EXPECT_EQ(GameStatus(gb20Id), 1) << "the close writes the pending status";
    // The release arrives after the window has closed, and the two seconds give anything left over
    // from the old game time to show itself as a second post.
    Lift();
    StepSeconds(2);
    EXPECT_EQ(Posts("OnMGStoryModel"), 1);

    // The earlier pointer belonged to the closed window, so it is fetched again.
    game = OpenKeys();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Rules().Values(), (gb20::Gb20Rules::Notes{0, 0, 0, 0})) << "a fresh game";
    Play(4);
    EXPECT_EQ(game->Rules().Values().back(), 4);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

/*
 * Checks how the game switches between story and play and how its flags shut the input gates. The
 * mode and the flags are static state that accessors return by reference, so tests set them
 * directly; GameInputGate and WorldServices::Gates() read the same state. A switch sets the mode
 * at once, drives the bound screens and posts events, then finishes its callback part when the
 * curtain reports completion. The tests replace the screens with a recorder and compare the order
 * of its lines.
 */
#include "game/progression/VellicorGameManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Cursor.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/input/GameInputGate.h"
#include "game/world/WorldServices.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

class VellicorGameManagerTest : public EngineTest {
protected:
    // The listeners added by RecordAll capture this fixture, so they must be gone before it is
    // destroyed or a later post would call into a dead object.
    void TearDown() override {
        KeshEventCenter::RemoveAllEvent();
        EngineTest::TearDown();
    }

    // Screens that write one line to the test's `heard` per call; the curtain keeps its completion
    // in `curtainDone` until the test runs it.
    class RecordingScreens : public IGameModeScreens {
    public:
        // Holds a plain reference, so the recorder must not be called once the test object is
        // gone.
        explicit RecordingScreens(VellicorGameManagerTest& t) : test(t) {}
        void DarkModal(bool lock, bool close) override {
            test.heard.push_back(std::string("darkModal lock=") + (lock ? "1" : "0") + " close=" + (close ? "1" : "0"));
        }
        void ScrollRaycasts(bool on) override { test.heard.push_back(std::string("scrollRaycasts ") + (on ? "1" : "0")); }
        void FilmCurtain(bool open, std::function<void()> done) override {
            test.heard.push_back(open ? "curtain open" : "curtain close");
            // Kept and not run, which leaves the switch half finished until the test decides. A
            // second curtain move overwrites the first completion unless the test has moved it
            // away.
            test.curtainDone = std::move(done);
        }
        void PropBar(bool open) override { test.heard.push_back(std::string("propBar ") + (open ? "open" : "close")); }
        void GameView(bool open) override { test.heard.push_back(std::string("gameView ") + (open ? "open" : "close")); }
        void Cursor(bool locked) override { test.heard.push_back(std::string("cursor ") + (locked ? "locked" : "free")); }

    private:
        VellicorGameManagerTest& test;
    };

    // Binds recording screens and the framework events the switches post, each writing one line
    // to `heard`.
    void RecordAll() {
        // Ownership passes to WorldServices, so the recorder lives until other screens are bound
        // or the services let go of it.
        WorldServices::BindModeScreens(std::make_unique<RecordingScreens>(*this));
        // The lambdas copy the pointer `name`, not the text; that holds because it points to
        // string literals, which last for the whole program.
        for (const char* name : {"PopupAchv", "DiaryTipAdd", "InPlayMode", "InStoryMode"})
            KeshEventCenter::AddListener(name, EventHandle<>(this, name, [this, name] { heard.push_back(name); }));
    }
    // Writes the mode as it is at the moment of the call. Placed between a switch and its curtain
    // completion, it shows that the mode changes before the curtain is done.
    void ModeLine() { heard.push_back(std::string("mode ") + EnumToString(VellicorGameManager::currentGameMode())); }

    std::vector<std::string> heard;
    // Empty until a curtain move arrives, and calling an empty std::function throws, so a test
    // must have made a switch first.
    std::function<void()> curtainDone;
};

TEST_F(VellicorGameManagerTest, GatesOverEveryFlagCombination) {
    // Rows: story mode, unlock, drag, fade, view initialised -> Controllable, Clickable,
    // ClickableNotUI, ScrollDragable. Every one of the 32 combinations is checked against the rules
    // below; the named rows are the cases the screens rely on.
    struct Row {
        bool story, unlocking, drag, fade, viewUp;
        bool controllable, clickable, notUI, scroll;
    };
    const Row named[] = {
        {false, false, false, false, true, true, true, true, true},     // free play
        {false, true, false, false, true, false, false, false, false},  // mini-game unlock: all shut
        {true, true, true, true, true, false, false, false, false},     // ... whatever else is set
        {false, false, true, false, true, true, false, false, true},    // strip drag
        {false, false, false, true, true, true, true, false, true},     // year fade: only scene clicks
        {false, false, false, false, false, true, true, true, false},   // view not up: no strip scroll
        {true, false, false, false, true, false, false, false, false},  // story
    };
    // Sets all five inputs on each call, so no row inherits a flag from the one before, and
    // bypasses the switches, so no screen or event is involved.
    auto apply = [](bool story, bool unlocking, bool drag, bool fade, bool viewUp) {
        VellicorGameManager::currentGameMode() = story ? GameModal::Story : GameModal::Play;
        VellicorGameManager::miniGameUnlocking() = unlocking;
        VellicorGameManager::scrollDraging() = drag;
        VellicorGameManager::levelFading() = fade;
        VellicorGameManager::gameViewInitialized() = viewUp;
    };
    for (const Row& r : named) {
        apply(r.story, r.unlocking, r.drag, r.fade, r.viewUp);
        SCOPED_TRACE(testing::Message() << r.story << r.unlocking << r.drag << r.fade << r.viewUp);
        EXPECT_EQ(VellicorGameManager::Controllable(), r.controllable);
        EXPECT_EQ(VellicorGameManager::Clickable(), r.clickable);
        EXPECT_EQ(VellicorGameManager::ClickableNotUI(), r.notUI);
        EXPECT_EQ(VellicorGameManager::ScrollDragable(), r.scroll);
    }
    for (int bits = 0; bits < 32; ++bits) {
        // Each bit is one flag. For example 20 = 4 + 16 sets drag and viewUp, the same state as
        // the strip drag row: Controllable and ScrollDragable hold, Clickable and ClickableNotUI
        // do not.
        const bool story = bits & 1, unlocking = bits & 2, drag = bits & 4, fade = bits & 8, viewUp = bits & 16;
        apply(story, unlocking, drag, fade, viewUp);
        SCOPED_TRACE(bits);
        // The base condition of the four gates. Drag then shuts both click gates, fade shuts
        // ClickableNotUI alone, and the strip scroll also needs the view to be up.
        const bool open = !story && !unlocking;
        EXPECT_EQ(VellicorGameManager::Controllable(), open);
        EXPECT_EQ(VellicorGameManager::Clickable(), open && !drag);
        EXPECT_EQ(VellicorGameManager::ClickableNotUI(), open && !drag && !fade);
        EXPECT_EQ(VellicorGameManager::ScrollDragable(), open && viewUp);
        // The framework's input paths read the same gates.
        EXPECT_EQ(GameInputGate::Controllable(), open);
        EXPECT_EQ(GameInputGate::ClickableNotUI(), open && !drag && !fade);
    }
    // The mode nobody sets still shuts the gates (only Play opens them).
    apply(false, false, false, false, true);
    // The other flags are left in their open state, so the mode is the one thing that can shut the
    // gate here.
    VellicorGameManager::currentGameMode() = GameModal::Anim;
    EXPECT_FALSE(VellicorGameManager::Controllable());
}

TEST_F(VellicorGameManagerTest, SwitchesRunTheirStepsInOrder) {
    RecordAll();
    VellicorGameManager::InStoryModel([this] { heard.push_back("story callback"); });
    // Runs after the switch returned but before the curtain completes, so "mode Story" has to land
    // between the cursor step and the callback.
    ModeLine();
    // Stops the test if no curtain move was made, since the next line would otherwise call an
    // empty function.
    ASSERT_TRUE(curtainDone);
    curtainDone();
    EXPECT_EQ(heard, (std::vector<std::string>{"darkModal lock=1 close=0", "scrollRaycasts 0", "curtain open", "propBar close",
                                               "gameView close", "InStoryMode", "cursor locked", "mode Story", "story callback"}));
    // Drops the story lines so that the next comparison covers the play switch alone.
    heard.clear();
    VellicorGameManager::InPlayModel([this] { heard.push_back("play callback"); });
    ModeLine();
    // Play's completion does two things in order: the caller's callback first, then "PopupAchv".
    // Achievements held back during the story are therefore announced after the caller has
    // finished its own work.
    curtainDone();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"darkModal lock=0 close=1", "scrollRaycasts 1", "curtain close", "propBar open", "gameView open",
                                        "DiaryTipAdd", "InPlayMode", "cursor free", "mode Play", "play callback", "PopupAchv"}));
}

TEST_F(VellicorGameManagerTest, PlayWithoutCallbackStillAnnouncesAchievementsOncePerSwitch) {
    RecordAll();
    VellicorGameManager::InPlayModel();
    // Moved out because the second switch stores its own completion in the same member and would
    // replace this one.
    auto firstDone = std::move(curtainDone);
    VellicorGameManager::InPlayModel();  // not idempotent: a second curtain move
    firstDone();
    curtainDone();
    // One announcement per completed curtain, even though neither switch was given a callback.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "PopupAchv"), 2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "curtain close"), 2);
}

TEST_F(VellicorGameManagerTest, WithoutBoundPartsSwitchesSetTheModeAndCallBackAtOnce) {
    // Without screens there is no curtain to wait for, so the callback has to run inside the
    // switch call itself; nothing later would trigger it.
    WorldServices::BindModeScreens(nullptr);
    int called = 0;
    VellicorGameManager::InStoryModel([&] { ++called; });
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Story);
    EXPECT_FALSE(VellicorGameManager::Controllable());
    VellicorGameManager::InPlayModel([&] { ++called; });
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    // Both callbacks have run by now although no completion was invoked and no frame was stepped.
    EXPECT_EQ(called, 2);
    VellicorGameManager::SetStory();
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Story);
    VellicorGameManager::SetPlay();
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
}

TEST_F(VellicorGameManagerTest, EachRunStartsInFreePlayWithItsGatesAndServicesBound) {
    // The first pass checks the starting state, then spoils it and restarts. The second pass
    // repeats the same checks and fails if anything spoiled was carried over.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
        EXPECT_FALSE(VellicorGameManager::miniGameUnlocking() || VellicorGameManager::scrollDraging() ||
                     VellicorGameManager::scrollHorizontalDragable() || VellicorGameManager::levelFading() ||
                     VellicorGameManager::propGetWindowShowing() || VellicorGameManager::gameViewInitialized());
        ASSERT_NE(WorldServices::Gates(), nullptr);
        // On the second pass this shows that the restart bound screens again, as the first pass
        // left none.
        EXPECT_NE(WorldServices::ModeScreens(), nullptr);
        EXPECT_NE(WorldServices::Achievements(), nullptr);
        // The framework's input paths read this run's gates.
        EXPECT_TRUE(GameInputGate::Controllable());
        // From here on the run is spoiled on purpose: two flags, the mode and the screens are left
        // changed for the restart to undo.
        VellicorGameManager::miniGameUnlocking() = true;
        VellicorGameManager::scrollDraging() = true;
        EXPECT_FALSE(GameInputGate::Controllable());
        EXPECT_TRUE(WorldServices::Gates()->ScrollDraging());
        VellicorGameManager::SetStory();
        WorldServices::BindModeScreens(nullptr);
        Restart();
    }
}

// Through the screens the game binds: story locks the pointer and leaves it as visible as it was;
// play shows it and frees it.
TEST_F(VellicorGameManagerTest, StoryLocksTheCursorAndPlayFreesIt) {
    // Both starting values are needed. Starting visible catches a story switch that hides the
    // pointer, starting hidden catches one that shows it, and the hidden case also proves that
    // play turns it on.
    for (bool visibleBefore : {true, false}) {
        SCOPED_TRACE(visibleBefore);
        Cursor::visible(visibleBefore);
        VellicorGameManager::InStoryModel();
        EXPECT_EQ(Cursor::lockState(), CursorLockMode::Locked);
        EXPECT_EQ(Cursor::visible(), visibleBefore);
        VellicorGameManager::InPlayModel();
        EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
        EXPECT_TRUE(Cursor::visible());
    }
}

}  // namespace
}  // namespace kesh::test

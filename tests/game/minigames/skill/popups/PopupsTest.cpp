/*
 * Drives four pop-ups through simulated clicks and stepped time, and checks what they show, store
 * and post. The fixture builds one room of openers; a test clicks an opener, takes the pop-up from
 * its static Instance(), then lets time pass with StepSeconds and looks again. Small helpers play
 * the outside events that cut a pop-up short: another screen or a level change. The pop-ups do not
 * belong to the room, so TearDown destroys them through LevelPopups before the base fixture goes
 * down. The waits are tied to the lengths of the pop-ups' timelines, so a changed duration there
 * needs changed waits here.
 */
#include <string>

#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "framework/core/screens/KeshScreen.h"
#include "game/minigames/skill/popups/Dialog1929BPop.h"
#include "game/minigames/skill/popups/Diary1908BPop.h"
#include "game/minigames/skill/popups/Radio1929GPop.h"
#include "game/minigames/skill/popups/Smoke64BPop.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LevelPopups.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

using popups::Dialog1929BPop;
using popups::Diary1908BPop;
using popups::Radio1929GPop;
using popups::Smoke64BPop;

// A room of the pop-ups' openers on the UI layer, each a button of its own in a row along the
// bottom: the diary, the radio, the dialogue's speaker and the smoke's area, whose `duration` is 1 s.
constexpr const char* kPopupsRoom = R"({"root": {"name": "Room", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
    "children": [
      {"name": "Diary", "rectTransform": {"anchoredPosition": [300, 200], "sizeDelta": [100, 100]},
       "components": [{"type": "Image"}, {"type": "popups.Diary1908B", "id": 2},
                      {"type": "Button", "fields": {"onClick": [{"target": {"ref": 2}, "type": "popups.Diary1908B", "method": "OnClick"}]}}]},
      {"name": "Radio", "rectTransform": {"anchoredPosition": [600, 200], "sizeDelta": [100, 100]},
       "components": [{"type": "Image"}, {"type": "popups.Radio1929G", "id": 3, "fields": {"dialogId": "news"}},
                      {"type": "Button", "fields": {"onClick": [{"target": {"ref": 3}, "type": "popups.Radio1929G", "method": "OnClick"}]}}]},
      {"name": "Speaker", "rectTransform": {"anchoredPosition": [900, 200], "sizeDelta": [100, 100]},
       "components": [{"type": "Image"}, {"type": "popups.Dialog1929B", "id": 4},
                      {"type": "Button", "fields": {"onClick": [{"target": {"ref": 4}, "type": "popups.Dialog1929B", "method": "OnClick"}]}}]},
      {"id": 5, "name": "Smoke", "rectTransform": {"anchoredPosition": [1200, 200], "sizeDelta": [100, 100]},
       "components": [{"type": "Image"}, {"type": "popups.Smoke64B", "fields": {"objectArea": {"ref": 5}, "isUI": true, "duration": 1}}]}
    ]}})";

class PopupsTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        const auto bundled = SourceDir() / "content";
        // The files are copied before the room exists, because a click on an opener loads the
        // pop-up's content from them.
        for (const char* name : {"Diary1908B", "Radio1929G", "Dialog1929B", "Smoke64B"})
            CopyContent(bundled, std::string("Resources/UI/") + name + ".json");
        for (const char* name : {"Diary", "Bubble", "BubbleSmall"})
            CopyContent(bundled, std::string("Resources/Images/MiniGames/Popups/") + name + ".png");
        for (const char* name : {"PopupFigure", "PopupSmoke"})
            CopyContent(bundled, std::string("Resources/Skeletons/") + name + ".skeleton.json");
        // Journalled before anything can post it, since the dialogue tests count this event with
        // Posts.
        Journal("Dialog1929B");
        // Level1908G is the dialogue's own room: the tests leave it and come back to it with
        // LevelTo to see the dialogue hide and return.
        PlayerData::Instance().CurLevel(LevelVO{1908, "", "Level1908G", true});
        WriteContent("Resources/Prefabs/PopupsRoom.json", kPopupsRoom);
        // The prefab has to be on disk by now, as Load reads it by its path under Resources. The
        // Step that follows gives the new room one frame before a test clicks in it.
        room = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/PopupsRoom"), uiLayer, false));
        Step();
    }
    void TearDown() override {
        LevelPopups::DestroyAll();
        SampleGameTest::TearDown();
    }
    // Clicks at the opener's own position on the screen, so the input takes the same way as a
    // player's. The name must be a child of the room, because the result of Find is used
    // unchecked.
    void Opener(const char* name) {
        Transform* t = room->transform()->Find(name);
        Click(t->position().x, t->position().y);
    }
    // Writes the new level to PlayerData before it raises the event, so a listener that asks
    // PlayerData sees the level it is told about. The level left is given as Level1908G on each
    // call, also on the way back to it.
    static void LevelTo(const std::string& level) {
        PlayerData::Instance().CurLevel(LevelVO{1908, "", level, true});
        world::LevelChangeSeam::onLevelChanged().Invoke("Level1908G", level);
    }
    // A missing text reads as "?", so it cannot pass for the empty string that the cut-off radio
    // is expected to show.
    static std::string Said(const Ptr<Text>& t) { return t ? t->text : "?"; }
    // Asks for activeInHierarchy, so an object under a hidden parent counts as off, and so does a
    // null pointer.
    static bool On(const Ptr<GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool On(const Ptr<Transform>& t) { return t && t->gameObject()->activeInHierarchy(); }
    // Another screen shows and closes, as a window of the room would.
    void OtherScreenShows() {
        // Leaves the window open; OtherScreenCloses must follow to close it by its name. The short
        // wait in both lets the change reach the pop-ups before a test looks at them.
        VellicorKeshManager::ShowPropItemWindow("prop", nullptr, false);
        StepSeconds(0.1f);
    }
    void OtherScreenCloses() {
        GUIControl::CloseWindow(ScreenName::PopupProp);
        StepSeconds(0.1f);
    }

    Ptr<GameObject> room;
};

TEST_F(PopupsTest, EachPopUpIsOneCopyOverRepeatedShowsAndCleaningDestroysThemAll) {
    LevelPopups::DestroyAll();  // the room's dialogue only
    LevelPopups::DestroyAll();  // nothing left: nothing happens
    Opener("Diary");
    // The diary is done after about 1.8 s, so it is hidden again before the other two openers are
    // clicked.
    StepSeconds(2);
    Opener("Radio");
    Opener("Speaker");
    // Kept only to compare addresses: after the second round of clicks each Instance() must still
    // be the object made by the first.
    GameObject* first[] = {Diary1908BPop::Instance()->gameObject(), Radio1929GPop::Instance()->gameObject(),
                           Dialog1929BPop::Instance()->gameObject()};
    // Longer than the radio's 6 s, so the next click on it is a new show and not one ignored while
    // it still plays.
    StepSeconds(7);
    Opener("Diary");
    Opener("Radio");
    Opener("Speaker");
    EXPECT_EQ(Diary1908BPop::Instance()->gameObject(), first[0]);
    EXPECT_EQ(Radio1929GPop::Instance()->gameObject(), first[1]);
    EXPECT_EQ(Dialog1929BPop::Instance()->gameObject(), first[2]);
    EXPECT_EQ(first[0]->transform()->parent(), uiLayer) << "the front layer falls back to the root's UI parent";

    // The checks wait for one frame after the destroy, and then both the static instances and the
    // objects on the UI layer must be gone.
    LevelPopups::DestroyAll();
    Step();
    EXPECT_EQ(Diary1908BPop::Instance(), nullptr);
    EXPECT_EQ(Radio1929GPop::Instance(), nullptr);
    EXPECT_EQ(Dialog1929BPop::Instance(), nullptr);
    EXPECT_EQ(uiLayer->Find("Diary1908B"), nullptr);
    EXPECT_EQ(uiLayer->Find("Radio1929G"), nullptr);
    EXPECT_EQ(uiLayer->Find("Dialog1929B"), nullptr);
}

// The diary grows, holds, flies to its target while it shrinks, then adds its status and hides.
TEST_F(PopupsTest, TheDiaryFliesFromTheClickToItsTargetAndAddsItsStatus) {
    Opener("Diary");
    Diary1908BPop* pop = Diary1908BPop::Instance();
    ASSERT_NE(pop, nullptr) << Errors();
    Transform* d = pop->diary.get();
    // This is the opener in the room, not the diary inside the pop-up; the flight has to start
    // where the click fell.
    const Vector3 from = room->transform()->Find("Diary")->position();
    EXPECT_NEAR(d->position().x, from.x, 1);
    EXPECT_NEAR(d->position().y, from.y, 1);
    EXPECT_TRUE(On(pop->diary));
    // At 0.5 s the diary has its full size but has not moved, which tells the hold from the
    // flight.
    StepSeconds(0.5f);
    EXPECT_NEAR(d->localScale().x, 1, 0.02f) << "grown to full size, holding";
    EXPECT_NEAR(d->position().x, from.x, 1);
    // At 1.2 s the flight is under way. The status must still be 0, as it is written on arrival
    // and not at the click.
    StepSeconds(0.7f);
    EXPECT_LT(d->localScale().x, 0.9f) << "shrinking while it flies";
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("1-1908B-30"), 0);
    // At 1.8 s the diary has arrived: it lies within one unit of the target, is hidden, and its
    // status has gone from 0 to 1.
    StepSeconds(0.6f);
    EXPECT_NEAR(d->position().x, pop->target->position().x, 1);
    EXPECT_NEAR(d->position().y, pop->target->position().y, 1);
    EXPECT_FALSE(On(pop->diary));
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("1-1908B-30"), 1);
}

TEST_F(PopupsTest, TheRadioTypesItsTextEndsAfterSixSecondsAndIsNotRestartedMeanwhile) {
    Opener("Radio");
    Radio1929GPop* pop = Radio1929GPop::Instance();
    ASSERT_NE(pop, nullptr) << Errors();
    EXPECT_TRUE(pop->IsShowing());
    EXPECT_TRUE(On(pop->bg));
    // After 1 s the text is part typed: no longer empty, but shorter than the whole of diaStr.
    StepSeconds(1);
    const std::string half = Said(pop->diaTMP);
    EXPECT_FALSE(half.empty());
    EXPECT_LT(half.size(), pop->diaStr.size()) << half;
    // At 2.5 s the typing is complete while the radio itself still shows.
    StepSeconds(1.5f);
    EXPECT_EQ(Said(pop->diaTMP), pop->diaStr);
    // A baseline, because the first show may already have played the sound; the checks below look
    // only at what is added to it.
    const int sounds = Sounds("demo_pop");
    Opener("Radio");  // at 2.5 s: nothing restarts, no new sound
    EXPECT_EQ(Sounds("demo_pop"), sounds);
    // 2.5 s and 3.6 s make 6.1 s since the first show. Had the click at 2.5 s restarted the radio,
    // it would run until 8.5 s and still be showing here.
    StepSeconds(3.6f);
    EXPECT_FALSE(pop->IsShowing()) << "ends 6 s after the first show";
    EXPECT_FALSE(On(pop->bg));
    Opener("Radio");
    EXPECT_TRUE(pop->IsShowing());
    EXPECT_EQ(Sounds("demo_pop"), sounds + 1);
}

TEST_F(PopupsTest, TheRadioIsCutOffByAScreenOrAYearChange) {
    struct Case {
        const char* what;
        bool screen;
    };
    // Both cases use the same radio, so the second also shows that it opens again after a cut. The
    // year case leaves the level at Level1909G, where a case added after it would begin.
    for (const Case c : {Case{"screen", true}, Case{"year", false}}) {
        SCOPED_TRACE(c.what);
        Opener("Radio");
        Radio1929GPop* pop = Radio1929GPop::Instance();
        ASSERT_NE(pop, nullptr);
        // Half a second in, the text is still being typed, so the cut falls in the middle of it.
        StepSeconds(0.5f);
        if (c.screen) {
            OtherScreenShows();
            OtherScreenCloses();
        } else {
            LevelTo("Level1909G");
        }
        EXPECT_FALSE(pop->IsShowing());
        EXPECT_FALSE(On(pop->bg));
        EXPECT_EQ(Said(pop->diaTMP), "");
        // Longer than the whole text takes to type, so a typing routine left running would have
        // filled the text by now.
        StepSeconds(3);
        EXPECT_EQ(Said(pop->diaTMP), "") << "the typing stopped with it";
    }
}

TEST_F(PopupsTest, TheDialogueStepsThroughItsBubblesHidesAndComesBackInItsOwnRoom) {
    Opener("Speaker");
    Dialog1929BPop* pop = Dialog1929BPop::Instance();
    ASSERT_NE(pop, nullptr) << Errors();
    EXPECT_TRUE(On(pop->bg));
    EXPECT_TRUE(On(pop->btn1));
    EXPECT_NE(Said(pop->t1), pop->Dialog1()) << "typing";
    StepSeconds(0.6f);
    EXPECT_EQ(Said(pop->t1), pop->Dialog1());
    EXPECT_TRUE(On(pop->btn1));
    Opener("Speaker");  // open already: ignored
    EXPECT_FALSE(On(pop->btn2));
    // The later bubbles are reached by clicking the bubble shown, not the speaker, whose clicks
    // are ignored while the dialogue is open.
    Click(pop->btn1->transform()->position().x, pop->btn1->transform()->position().y);
    StepSeconds(0.6f);
    EXPECT_TRUE(On(pop->btn2));
    EXPECT_EQ(Said(pop->t2), pop->Dialog2());
    // The third click, counting the one on the speaker that opened the dialogue. It ends the
    // dialogue at once, with no wait before the checks.
    Click(pop->btn2->transform()->position().x, pop->btn2->transform()->position().y);
    EXPECT_EQ(Posts("Dialog1929B"), 1) << "the third click ends it";
    EXPECT_FALSE(On(pop->btn1));
    EXPECT_FALSE(On(pop->btn2));
    EXPECT_FALSE(pop->Flow().OnDialog());

    // Hidden by a screen, back when it closes in the dialogue's own room.
    Opener("Speaker");
    OtherScreenShows();
    EXPECT_FALSE(On(pop->bg));
    // Being hidden by a screen posts the end event as well, so the count goes from 1 to 2.
    EXPECT_EQ(Posts("Dialog1929B"), 2);
    OtherScreenCloses();
    EXPECT_TRUE(On(pop->bg));
    EXPECT_FALSE(On(pop->btn1)) << "back from the first bubble";
    // Another year hides it; a screen closing there leaves it hidden; its own year brings it back.
    LevelTo("Level1909G");
    EXPECT_FALSE(On(pop->bg));
    OtherScreenShows();
    OtherScreenCloses();
    EXPECT_FALSE(On(pop->bg));
    LevelTo("Level1908G");
    EXPECT_TRUE(On(pop->bg));
    // Coming back does not resume the bubbles; the speaker has to be clicked again to start from
    // the first.
    Opener("Speaker");
    StepSeconds(0.6f);
    EXPECT_TRUE(On(pop->btn1)) << "opens again after it was hidden";
}

TEST_F(PopupsTest, TheSmokeHoldsTheStoryUntilItsCloseEventAndItsAreaIsBusyMeanwhile) {
    int played = 0;
    room->transform()->Find("Smoke")->gameObject()->GetComponent<popups::Smoke64B>()->onPlay.AddListener(
        Delegate<void()>(room.get(), "count", [&played] { ++played; }));
    // The smoke's opener has no Button. The click reaches its script through objectArea, which
    // refers to the opener itself.
    Opener("Smoke");
    Smoke64BPop* pop = Smoke64BPop::Instance();
    ASSERT_NE(pop, nullptr) << Errors();
    EXPECT_TRUE(pop->gameObject()->activeInHierarchy());
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Story);
    StepSeconds(0.5f);
    Opener("Smoke");  // within its duration: nothing
    // 1.1 s after the first click its duration of 1 s is over. A count of 1 shows that the click
    // at 0.5 s was dropped and not put off until later.
    StepSeconds(0.6f);
    EXPECT_EQ(played, 1);
    // The event gives the game back to Play at once, while the smoke still has to sink; the object
    // is hidden only when that is over.
    KeshEventCenter::PostEvent("Smoke64BClose");
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    StepSeconds(1);
    EXPECT_FALSE(pop->gameObject()->activeInHierarchy()) << "sunk and hidden";
}

// Each pop-up destroyed mid-timeline (the diary flying, the radio typing, the dialogue typing, the
// smoke sinking): nothing it started or listened to reaches it afterwards.
TEST_F(PopupsTest, PopUpsDestroyedMidTimelineHearNothingMore) {
    Opener("Diary");
    Opener("Radio");
    Opener("Speaker");
    Opener("Smoke");
    // Short enough to catch them under way: the dialogue needs up to 0.6 s to type, the radio more
    // than 1 s, and the diary writes its status later than 1.2 s.
    StepSeconds(0.3f);
    // Starts the smoke sinking, so that the destroy two lines on falls into that movement.
    KeshEventCenter::PostEvent("Smoke64BClose");
    Step();
    LevelPopups::DestroyAll();
    Step();
    // Counted after the destroy, so that only an end posted by something left over can change it.
    const int ends = Posts("Dialog1929B");
    // From here the test repeats the events the pop-ups answered in the tests above: a screen, a
    // change of year and back, and the smoke's close event.
    OtherScreenShows();
    OtherScreenCloses();
    LevelTo("Level1909G");
    LevelTo("Level1908G");
    VellicorGameManager::SetPlay();
    KeshEventCenter::PostEvent("Smoke64BClose");
    // Outlasts the radio's 6 s and the diary's 1.8 s, so a timer left behind would have fired by
    // the end.
    StepSeconds(7);
    EXPECT_EQ(Posts("Dialog1929B"), ends);
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("1-1908B-30"), 0) << "the diary never arrived";
    EXPECT_EQ(VellicorGameManager::currentGameMode(), GameModal::Play);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

/*
 * Checks the title card between chapters and the closing credits. For the card, the saved chapter
 * gives a plan with a save slot, a card and the keys to set or clear; when the card ends, a new
 * game loads the next chapter directly, while continued play goes through the replaceable
 * nextChapter step. The credits run on a timeline of lines that ends in a fade back to the menu,
 * which a skip can bring forward. Most checks step time to just before and just after a moment.
 */
#include "game/screens/StoryScreens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SerializeManager.h"
#include "game/progression/Flows.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "kits/service/Visitor.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

using Keshgame::SaveDataManager;

// PlanFor is called without a scene, so the table can be checked apart from the cards and timers
// that use it.
TEST(TitleCardPlan, TheSavedChapterChoosesSlotCardFadeAndNextStep) {
    using Keys = std::vector<std::string>;
    // A chapter outside the table has no plan at all (found is false). That differs from a plan
    // with card -1, which shows no card but still has a stepKey to set.
    struct Case {
        const char* saved;
        bool found;
        const char* slot;
        int card;
        float fade;
        Keys newGameKeys;
        const char* newGameChapter;
        const char* stepKey;
    };
    // The slot belongs to the chapter being entered, the stepKey to the one being left: saved
    // C1-S1-G gives slot C2S1 and stepKey C1S1. Leaving chapter two clears two keys, C3S1 and
    // C3S2.
    const Case cases[] = {
        {"", true, "C1S1", 0, 1.8f, {}, "", ""},
        {"C1-S1-B", true, "C2S1", 1, 1.5f, {"C2S1"}, "C2-S1-G", "C1S1"},
        {"C1-S1-G", true, "C2S1", 1, 1.5f, {"C2S1"}, "C2-S1-G", "C1S1"},
        {"C2-S1-B", true, "C3S1", 2, 1.7f, {"C3S1", "C3S2"}, "C3-S1-G", "C2S1"},
        {"C3-S2-G", true, "C4S1", 3, 1.5f, {"C4S1"}, "C4-S1-G", "C3S2"},
        {"C3-S1-G", true, "", -1, 0, {}, "", "C3S1"},
        {"C4-S1-B", true, "", -1, 0, {}, "", "C4S1"},
        {"C3-S2-B", false, "", 0, 0, {}, "", ""},
        {"C1-S2-G", false, "", 0, 0, {}, "", ""},
        {"nonsense", false, "", 0, 0, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        std::optional<TitleCardPlan> plan = Chapter_Quillane::PlanFor(c.saved);
        ASSERT_EQ(plan.has_value(), c.found);
        if (!plan) continue;
        EXPECT_EQ(plan->slot, c.slot);
        EXPECT_EQ(plan->card, c.card);
        EXPECT_FLOAT_EQ(plan->fadeOutTime, c.fade);
        EXPECT_EQ(plan->newGameKeys, c.newGameKeys);
        EXPECT_EQ(plan->newGameChapter, c.newGameChapter);
        EXPECT_EQ(plan->stepKey, c.stepKey);
    }
}

class StoryScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        UseSlots();
        WriteContent("Resources/Config/ChapterG.csv", "id,levelVO\nC2-S1-G,1908#a#Level1908G#1\n");
        StartRoot(true);
        KeshManager::On_LevelLoadingHandle().Add(
            Delegate<void(std::string)>(this, "loading", [this](const std::string& level) { loadings.push_back(level); }));
    }
    static Keshgame::BaseSaveData& Global() { return SaveDataManager::Global(); }

    // A title card scene of four still cards and the 1930s background, started on `saved`.
    Chapter_Quillane* StartCard(const std::string& saved) {
        // Saved before the object becomes active, since the script reads the chapter when it
        // starts.
        WindowsLevelManager::Instance().SaveChapter(saved);
        GameObject* go = GameObject::Create("Story");
        // Inactive until the cards and the background are assigned, so the start finds them all.
        go->SetActive(false);
        std::vector<Ptr<GameObject>> cards;
        for (int i = 0; i < 4; ++i) {
            GameObject* card = GameObject::Create("Card" + std::to_string(i), go->transform());
            card->SetActive(false);
            cards.emplace_back(card);
        }
        GameObject* bg = GameObject::Create("Bg1930", go->transform());
        bg->SetActive(false);
        auto* script = go->AddComponent<Chapter_Quillane>();
        script->anim = cards;
        script->bg1930 = Ptr<GameObject>(bg);
        go->SetActive(true);
        Step();
        return script;
    }
    std::vector<bool> deleteCalls;
    std::vector<std::string> loadings;
    // Replaces the step into the next chapter with one that only notes its delete flag. The
    // function is shared through a static accessor and captures this test, so a test that needs it
    // has to set it itself.
    void RecordNextChapter() {
        Chapter_Quillane::nextChapter() = [this](bool deleteData) { deleteCalls.push_back(deleteData); };
    }
};

TEST_F(StoryScreensTest, ANewGameFromChapterOneEndEntersChapterTwoWithoutTheChapterOneKey) {
    RecordNextChapter();
    PlayerData::Instance().newGaming = true;
    // Both keys begin at 1, so the checks can tell the cleared key from the one left alone.
    Global().SetInt("C1S1", 1);
    Global().SetInt("C2S1", 1);
    Chapter_Quillane* card = StartCard("C1-S1-G");
    EXPECT_EQ(card->PlayingCard(), 1);
    EXPECT_TRUE(card->anim[1]->activeSelf());
    EXPECT_EQ(Keshgame::SerializeManager::ChapterSlotId(), "C2S1");
    EXPECT_EQ(GameStatusSaveManager::Instance().GetStatus("g_ui_diary"), 2);
    StepSeconds(card->stillCardSeconds + 0.7f);  // the card, then the chapter load's 0.6 s
    EXPECT_EQ(Global().GetInt("C2S1"), 0);
    EXPECT_EQ(Global().GetInt("C1S1"), 1) << "the key of the chapter left is not touched";
    EXPECT_FALSE(PlayerData::Instance().newGaming);
    // A new game loads the chapter itself and does not go through nextChapter.
    EXPECT_TRUE(deleteCalls.empty());
    EXPECT_EQ(WindowsLevelManager::Instance().SaveSliderIndex(), 0);
    EXPECT_EQ(loadings, std::vector<std::string>{"C2-S1-G"});
}

TEST_F(StoryScreensTest, ContinuingPlayTakesTheChapterStepUsingUpOnlyTheFirstTime) {
    struct Case {
        const char* saved;
        const char* key;
        int before;
        bool card;
    };
    // A key still at 0 means the first time: the step is called with true and the key becomes 1.
    // With the key already 1, the step is called with false.
    const Case cases[] = {
        {"C1-S1-B", "C1S1", 1, true}, {"C2-S1-G", "C2S1", 0, true}, {"C3-S1-G", "C3S1", 0, false}, {"C4-S1-B", "C4S1", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        RecordNextChapter();
        deleteCalls.clear();
        // Set again for each case, because a new game would take the other path and never call the
        // recorded step.
        PlayerData::Instance().newGaming = false;
        Global().SetInt(c.key, c.before);
        std::string slotBefore = Keshgame::SerializeManager::ChapterSlotId();
        Chapter_Quillane* card = StartCard(c.saved);
        EXPECT_EQ(card->PlayingCard() >= 0, c.card);
        EXPECT_EQ(card->bg1930->activeSelf(), !c.card);
        if (!c.card) {
            EXPECT_EQ(Keshgame::SerializeManager::ChapterSlotId(), slotBefore) << "no slot switch";
        }
        // With a card, the two waits lie 0.1 s either side of its end. Without one there is no
        // card time to wait for, and the step has to come between 0.4 and 0.6 s.
        StepSeconds(c.card ? card->stillCardSeconds - 0.1f : 0.4f);
        EXPECT_TRUE(deleteCalls.empty()) << "not before the card ends";
        StepSeconds(0.2f);
        EXPECT_EQ(deleteCalls, std::vector<bool>{c.before != 1});
        EXPECT_EQ(Global().GetInt(c.key), 1);
        // Removed at once, so that a card of this case cannot add a call to the next one.
        DestroyImmediate(card->gameObject());
    }
}

TEST_F(StoryScreensTest, AnIdOutsideTheTableStartsNothingAndAGoneCardCompletesNothing) {
    RecordNextChapter();
    Keshgame::SerializeManager::ChapterSlotId("C2S1");
    // No plan exists for this id, so neither a card nor the background appears and the slot chosen
    // above stays.
    Chapter_Quillane* stray = StartCard("C9-S1-B");
    EXPECT_EQ(stray->PlayingCard(), -1);
    EXPECT_FALSE(stray->bg1930->activeSelf());
    EXPECT_EQ(Keshgame::SerializeManager::ChapterSlotId(), "C2S1");
    Chapter_Quillane* card = StartCard("C3-S1-B");
    DestroyImmediate(card->gameObject());
    // Longer than the 0.6 s within which a chapter without a card takes its step above, so a
    // callback that outlived the object would show here.
    StepSeconds(1);
    EXPECT_TRUE(deleteCalls.empty());
    EXPECT_EQ(Global().GetInt("C3S1"), 0);
}

// Opens the credits view with three lines, a hidden skip button and both title images. The view's
// clock starts in SetUp, so the times in the tests count from there.
class CurtainCallTest : public StoryScreensTest {
protected:
    void SetUp() override {
        StoryScreensTest::SetUp();
        WriteContent("Resources/Views/CurtainCall.json", R"({"root": {"name": "CurtainCall", "active": false, "rectTransform": {},
            "components": [{"type": "UI_CurtainCallView", "fields": {"skipObj": {"ref": 2}, "label": {"ref": 3}, "_cg": {"ref": 4},
                "namelist": ["first", "second", "third"]}}],
            "children": [{"id": 2, "name": "Skip", "active": false, "rectTransform": {}},
                         {"name": "Name", "rectTransform": {}, "components": [{"type": "Text", "id": 3}, {"type": "CanvasGroup", "id": 4}]},
                         {"name": "Bg", "rectTransform": {}, "children": [{"name": "title", "rectTransform": {}, "children": [
                            {"name": "CN", "rectTransform": {}}, {"name": "EN", "active": false, "rectTransform": {}}]}]}]}})");
        GUIControl::ChangeView(ScreenName::CurtainCall);
        view = dynamic_cast<UI_CurtainCallView*>(GUIControl::GetView(ScreenName::CurtainCall));
        ASSERT_NE(view, nullptr);
    }
    // The menu is reached once the current flow is the menu flow; no menu view is needed for that.
    bool InMenu() { return dynamic_cast<FlowMenu*>(Visitor::Flow().Current()) != nullptr; }
    UI_CurtainCallView* view = nullptr;
};

TEST_F(CurtainCallTest, ThreeLinesReturnToTheMenuAtThirteenSecondsAndTheLastLineStays) {
    // The layout above has CN shown and EN hidden, so the view itself must have switched them.
    EXPECT_TRUE(view->transform()->Find("Bg/title/EN")->gameObject()->activeSelf());
    EXPECT_FALSE(view->transform()->Find("Bg/title/CN")->gameObject()->activeSelf());
    StepSeconds(2);
    EXPECT_EQ(view->label->text, "first");
    EXPECT_FLOAT_EQ(view->_cg->alpha, 1);
    StepSeconds(1.75f);  // 3.75 s: the first line is fading out
    EXPECT_LT(view->_cg->alpha, 0.6f);
    StepSeconds(2.25f);  // 6 s
    EXPECT_EQ(view->label->text, "second");
    StepSeconds(5.5f);  // 11.5 s: the third line never fades
    EXPECT_EQ(view->label->text, "third");
    EXPECT_FLOAT_EQ(view->_cg->alpha, 1);
    EXPECT_FALSE(KeshManager::Current()->IsCameraFadeDark());
    StepSeconds(1.45f);  // 12.95 s
    EXPECT_FALSE(InMenu());
    // The flow changes only after the fade: not yet at 13.4 s, but by 13.6 s.
    StepSeconds(0.45f);  // 13.4 s: fading to dark since 13 s
    EXPECT_FALSE(InMenu());
    StepSeconds(0.2f);  // 13.6 s
    EXPECT_TRUE(InMenu());
}

TEST_F(CurtainCallTest, ATapShowsSkipForThreeSecondsUnextendedAndSkipGoesBackOnce) {
    view->ClickSkip();
    StepSeconds(1);
    EXPECT_FALSE(InMenu()) << "skip does nothing while its button is hidden";
    KeshInputManager::DoFingerTapEvent(0, {10, 10}, 1);
    EXPECT_TRUE(view->skipObj->activeSelf());
    // The second tap comes 2 s after the first. The button is gone 3.1 s after the first tap; had
    // the second restarted the time, it would stay until 5 s.
    StepSeconds(2);
    KeshInputManager::DoFingerTapEvent(0, {10, 10}, 1);
    StepSeconds(1.1f);
    EXPECT_FALSE(view->skipObj->activeSelf()) << "the second tap did not extend the 3 s";
    KeshInputManager::DoFingerTapEvent(0, {10, 10}, 1);
    view->ClickSkip();
    // The second click falls into the fade of the first and must not start another return.
    view->ClickSkip();
    StepSeconds(0.6f);
    EXPECT_TRUE(InMenu());
}

TEST_F(CurtainCallTest, ATapThroughRealInputShowsSkip) {
    for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
        SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "touch");
        // Outlasts the 3 s of the button, so the touch round does not find it still shown from the
        // mouse round.
        StepSeconds(3.5f);
        ASSERT_FALSE(view->skipObj->activeSelf());
        PressAndRelease(pointer, {960, 200});
        EXPECT_TRUE(view->skipObj->activeSelf());
    }
}

}  // namespace
}  // namespace kesh::test

/*
 * Drives the year strip through its life: built from a chapter's open years, raised, sunk by an
 * idle timer, frozen, hidden behind other windows and destroyed. The strip and its buttons share
 * the list in LevelScrollData, whose order gives each button its Index, so list, view and Index
 * are checked together. The chapter has to be saved before Strip() switches the object on, since
 * the buttons are built when it starts. Three heights tell the states apart: 40 is up, -160 rests
 * at the bottom edge and -380 is hidden below it.
 */
#include "game/screens/UI_Scroll.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LevelButton.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "tests/game/screens/ScreensFixture.h"

namespace kesh::test {
namespace {

RectTransform* StripRect(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// A strip over a chapter of three years (1908 and 1909 open, 1910 locked): the strip object with
// its group, the sliding panel, the list and its content, and an inactive button template.
class StripTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The last part of each entry opens the year with 1 or locks it with 0. The id given to
        // SaveChapter must match the id of this row, or the strip would have no years to build.
        WriteContent("Resources/Config/ChapterB.csv",
                     "id,levelVO\n"
                     "C1-S1-B,1908#a#Level1908B#1;1909#b#Level1909B#1;1910#c#Level1910B#0\n");
        WindowsLevelManager::Instance().SaveChapter("C1-S1-B");
        KeshEventCenter::AddListener("ScrollUp", EventHandle<>(&events, "up", [this] { events.push_back("ScrollUp"); }));
        KeshEventCenter::AddListener("ScrollDown", EventHandle<>(&events, "down", [this] { events.push_back("ScrollDown"); }));
    }

    // The root stays inactive while the parts are put together, so that the strip first wakes with
    // its references set. showFilmState names a status the strip waits for before it appears.
    UI_Scroll* Strip(const std::string& showFilmState = "") {
        buttonTemplate = GameObject::Create("YearButton", nullptr, true);
        buttonTemplate->SetActive(false);
        StripRect(buttonTemplate)->sizeDelta = {100, 100};
        buttonTemplate->AddComponent<LevelButton>();
        GameObject::Create("Year", buttonTemplate->transform(), true)->AddComponent<TextMeshLabelUI>();

        GameObject* root = GameObject::Create("Strip", nullptr, true);
        root->SetActive(false);
        group = root->AddComponent<CanvasGroup>();
        GameObject* panel = GameObject::Create("Panel", root->transform(), true);
        GameObject* listObject = GameObject::Create("List", panel->transform(), true);
        auto* list = listObject->AddComponent<ScrollRectOnCenter>();
        list->horizontal = true;
        list->vertical = false;
        list->movementType = ScrollRect::MovementType::Unrestricted;
        GameObject* content = GameObject::Create("Content", listObject->transform(), true);
        content->AddComponent<CanvasGroup>();
        list->viewport = Ptr<RectTransform>(StripRect(listObject));
        list->content = Ptr<RectTransform>(StripRect(content));
        auto* strip = root->AddComponent<UI_Scroll>();
        strip->rectTransform = Ptr<RectTransform>(StripRect(panel));
        strip->scrollCenter = Ptr<ScrollRectOnCenter>(list);
        strip->buttonPerfab = Ptr<GameObject>(buttonTemplate);
        strip->levelParent = Ptr<RectTransform>(StripRect(content));
        strip->canvas_scroll = Ptr<CanvasGroup>(group);
        strip->showFilmState = showFilmState;
        strip->y_top = 40;
        strip->upAudioId = "rise";
        root->SetActive(true);
        Step();  // its start
        return strip;
    }
    // A strip at rest at the bottom edge, as after its first level load.
    UI_Scroll* DownStrip() {
        UI_Scroll* strip = Strip();
        strip->OnLevelLoaded();
        StepSeconds(0.5f);
        events.clear();
        return strip;
    }
    float Y(UI_Scroll* strip) const { return strip->rectTransform->anchoredPosition.y; }
    // No sound parameters are loaded, so each attempt to play rise leaves this log line, and
    // counting the lines counts the plays.
    int Sounds() const { return log.Count("[音效参数未初始化]:rise"); }
    std::vector<int> Years() const {
        std::vector<int> years;
        for (const auto& b : LevelScrollData::Instance().bLst) years.push_back(b->levelData.year);
        return years;
    }
    // An entry without a button gives -1, so equality with 0, 1, 2 proves both that each entry has
    // its button and that Index matches its place.
    std::vector<int> Indices() const {
        std::vector<int> indices;
        for (const auto& b : LevelScrollData::Instance().bLst) indices.push_back(b->view ? static_cast<LevelButton*>(b->view.get())->Index : -1);
        return indices;
    }

    GameObject* buttonTemplate = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<std::string> events;
};

TEST_F(StripTest, BuildsOneButtonPerOpenYearAndBindsItselfAsTheWorldsStrip) {
    UI_Scroll* strip = Strip();
    EXPECT_EQ(Years(), (std::vector<int>{1908, 1909}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(WorldServices::Strip(), strip);
    EXPECT_EQ(UI_Scroll::Instance(), strip);
    auto* first = static_cast<LevelButton*>(LevelScrollData::Instance().bLst[0]->view.get());
    EXPECT_EQ(first->transform()->parent(), strip->levelParent.get());
    EXPECT_EQ(first->mRect.get(), first->transform());
    EXPECT_TRUE(first->gameObject()->activeSelf());
    ASSERT_NE(first->text_Year, nullptr);
    EXPECT_FALSE(first->text_Year->text.empty());
}

TEST_F(StripTest, HiddenAndInertUntilItsStatusIsDone) {
    UI_Scroll* strip = Strip("door");
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    strip->ScrollRaycasts(true);
    EXPECT_FALSE(strip->ScrollRaycasts());
    EXPECT_FALSE(strip->IsShowScroll());

    GameStatusSaveManager::Instance().SetStatus("door", StatusCondition::Done, true);
    EXPECT_TRUE(strip->unLockRaycasts);
    EXPECT_TRUE(strip->ScrollRaycasts());
    StepSeconds(0.4f);
    EXPECT_TRUE(strip->IsShowScroll());
    strip->ScrollRaycasts(false);
    EXPECT_FALSE(strip->ScrollRaycasts());
}

TEST_F(StripTest, RaisesAndSinksByItselfAfterThreeUntouchedSeconds) {
    UI_Scroll* strip = DownStrip();
    EXPECT_EQ(Y(strip), -160);
    strip->UpScroll(0.3f);
    EXPECT_TRUE(VellicorGameManager::scrollDraging());  // scene clicks refused while it rises
    EXPECT_EQ(events, (std::vector<std::string>{"ScrollUp"}));
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Y(strip), 40);
    EXPECT_FALSE(VellicorGameManager::scrollDraging());
    EXPECT_TRUE(VellicorGameManager::scrollHorizontalDragable());

    int sounds = Sounds();
    strip->UpScroll(0.3f);  // already up: nothing
    EXPECT_EQ(events.size(), 1u);
    StepSeconds(0.6f);
    EXPECT_EQ(Sounds(), sounds);

    // The timer runs once the rise's 0.2 s of refused clicks are over: the sink starts at 3.2 s.
    StepSeconds(2.2f);
    EXPECT_FLOAT_EQ(Y(strip), 40);
    // 0.35, 0.6 and 2.2 s make 3.15 s since the rise began. Less the 0.2 s during which the timer
    // stood still, that leaves 2.95, just under the limit of 3; the next 0.4 s hold both the start
    // and the end of the sink.
    EXPECT_NEAR(strip->timer, 2.95f, 0.02f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(Y(strip), -160);
    EXPECT_TRUE(strip->swipeUp);
    EXPECT_FALSE(VellicorGameManager::scrollHorizontalDragable());
    EXPECT_EQ(events.back(), "ScrollDown");
    // A nonzero timer makes the reset visible. The event count stays at 2, one rise and one sink,
    // as a strip already down does not post again.
    strip->timer = 2;
    strip->DownScroll(0.3f);  // already down: the timer only
    EXPECT_EQ(strip->timer, 0);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(StripTest, ADragHoldsTheTimerAndNegativeDurationNeverSinks) {
    struct Case {
        const char* name;
        float scrollDuration;
        bool dragging;
    };
    const Case cases[] = {{"dragged", 3, true}, {"sinking off", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_Scroll* strip = DownStrip();
        strip->scrollDuration = c.scrollDuration;
        strip->UpScroll(0.3f);
        StepSeconds(0.3f);
        // Set only after the rise has ended its own refusal of clicks, which uses the same flag;
        // set earlier, it would be cleared by the strip.
        VellicorGameManager::scrollDraging() = c.dragging;
        StepSeconds(5);
        EXPECT_FLOAT_EQ(Y(strip), 40);
        VellicorGameManager::scrollDraging() = false;
        DestroyImmediate(strip->gameObject());
    }
}

TEST_F(StripTest, AFrozenStripStaysUp) {
    UI_Scroll* strip = DownStrip();
    // Freezing raises the strip from the bottom by itself. Afterwards neither the idle timer nor a
    // direct DownScroll brings it down.
    strip->FreezeScroll(true);
    EXPECT_TRUE(strip->FreezeScroll());
    StepSeconds(5);
    strip->DownScroll(0.3f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Y(strip), 40);
    EXPECT_FALSE(strip->swipeUp);
}

TEST_F(StripTest, AnotherWindowHidesItBelowTheEdgeAndItsCloseBringsItBackDown) {
    UI_Scroll* strip = DownStrip();
    strip->UpScroll(0.3f);
    StepSeconds(0.5f);
    KeshEventCenter::PostEvent("OnWindowOpen");
    EXPECT_TRUE(strip->banScroll);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Y(strip), -380);
    StepSeconds(5);  // no sinking, no raising while banned
    strip->UpScroll(0.3f);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(Y(strip), -380);

    // The strip returns to -160, not to the raised position it had before the window opened, and
    // the ban lasts until the move is over: still on at 0.2 s, off by 0.4 s.
    KeshEventCenter::PostEvent("OnWindowClose");
    StepSeconds(0.2f);
    EXPECT_TRUE(strip->banScroll);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Y(strip), -160);
    EXPECT_FALSE(strip->banScroll);
    EXPECT_TRUE(strip->swipeUp);
}

TEST_F(StripTest, InsertionAndRemovalKeepEachIndexEqualToItsPlace) {
    UI_Scroll* strip = Strip();
    // Held across the changes to follow one button: its Index goes from 1 to 2 with the insertion
    // at 0, and back to 1 with the removal.
    auto* second = static_cast<LevelButton*>(LevelScrollData::Instance().bLst[1]->view.get());
    strip->SpawnLevelButton(0, LevelVO(1907, "x", "Level1907B", true));
    EXPECT_EQ(Years(), (std::vector<int>{1907, 1908, 1909}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second->Index, 2);
    EXPECT_EQ(LevelScrollData::Instance().bLst[0]->view->transform()->GetSiblingIndex(), 0);

    // The level store puts the year into the list first: the strip shows that entry.
    LevelScrollData::Instance().Insert(3, LevelVO(1910, "c", "Level1910B", true));
    // The entry at 3 exists without a button, so the call has to attach one to it; adding another
    // entry would list 1910 twice.
    strip->SpawnLevelButton(3, LevelVO(1910, "c", "Level1910B", true));
    EXPECT_EQ(Years(), (std::vector<int>{1907, 1908, 1909, 1910}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2, 3}));

    // Ptr turns false once its object is destroyed. It is taken before the removal because the
    // list entry vanishes with the button, and the Step lets the destruction take place.
    Ptr<GameObject> removed(LevelScrollData::Instance().bLst[1]->view->gameObject());
    strip->RemoveButton(1);
    Step();
    EXPECT_EQ(Years(), (std::vector<int>{1907, 1909, 1910}));
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(second->Index, 1);
    EXPECT_FALSE(removed);
    strip->RemoveButton(7);
    strip->CheckLevelButton(7);
    EXPECT_EQ(Years().size(), 3u);
}

TEST_F(StripTest, CheckLevelButtonCentresTheButtonAndSkipsOneThatIsGone) {
    UI_Scroll* strip = Strip();
    strip->CheckLevelButton(1);
    EXPECT_EQ(LevelScrollData::Instance().CurIndex(), 1);
    // The list entry stays while its button is gone. CheckLevelButton(0) then has to leave
    // CurIndex at 1 instead of selecting a year it cannot centre.
    DestroyImmediate(LevelScrollData::Instance().bLst[0]->view->gameObject());
    strip->CheckLevelButton(0);
    EXPECT_EQ(LevelScrollData::Instance().CurIndex(), 1);
}

TEST_F(StripTest, TheRiseSoundPlaysAtMostOncePerHalfSecond) {
    Strip();
    int before = Sounds();
    KeshEventCenter::PostEvent("AuTimeline");
    StepSeconds(0.2f);
    KeshEventCenter::PostEvent("AuTimeline");
    EXPECT_EQ(Sounds(), before + 1);
    // The next post comes 0.55 s after the sound that played but 0.35 s after the ignored one, so
    // an ignored post must not restart the half second.
    StepSeconds(0.35f);
    KeshEventCenter::PostEvent("AuTimeline");
    EXPECT_EQ(Sounds(), before + 2);
}

TEST_F(StripTest, AStripThatIsGoneIsNoLongerReached) {
    UI_Scroll* strip = Strip();
    DestroyImmediate(strip->gameObject());
    EXPECT_EQ(WorldServices::Strip(), nullptr);
    EXPECT_EQ(UI_Scroll::Instance(), nullptr);
    // Nothing is checked from here on: the hooks and events below pass if none of them touches the
    // destroyed strip through a leftover listener.
    VellicorGameManager::InStoryModel();  // the game mode's strip hook finds nothing
    KeshEventCenter::PostEvent("AuTimeline");
    KeshEventCenter::PostEvent("OnWindowOpen");
    KeshManager::On_LevelExitingHandle().Invoke("C1-S1-B");
    StepSeconds(1);
}

}  // namespace
}  // namespace kesh::test

namespace kesh::test {
namespace {

using LevelButtonTest = StripTest;

TEST_F(LevelButtonTest, TakesOnlyAYearRecordAndShowsTheYearInAPlainLabelWithoutYearSprites) {
    GameObject* go = GameObject::Create("Button", nullptr, true);
    Text* label = GameObject::Create("Label", go->transform(), true)->AddComponent<Text>();
    auto* button = go->AddComponent<LevelButton>();
    button->Init(2, std::any(LevelVO(1909, "b", "Level1909B", true)));
    EXPECT_EQ(button->Index, 2);
    EXPECT_EQ(button->levelData.levelName, "Level1909B");
    EXPECT_EQ(label->text, "1909");
    EXPECT_EQ(button->mRect.get(), go->transform());
    // A payload of another type resets the record to an empty one instead of leaving Level1909B in
    // place.
    button->Init(0, std::any(std::string("not a year")));
    EXPECT_EQ(button->levelData.levelName, "");
    // No chapter scene to ask: nothing changes.
    button->Call();
    EXPECT_FALSE(VellicorGameManager::levelFading());
    EXPECT_EQ(WindowsLevelManager::Instance().SaveSliderIndex(), 0);
}

}  // namespace
}  // namespace kesh::test

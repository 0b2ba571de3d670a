/*
 * Clicks room areas and lets time, statuses and screen events pass, to check when hints, bubbles
 * and room marks appear and go. Most areas show nothing themselves: they ask a shared form or
 * pool, reached through instance(), for a bar, and the tests then watch that bar. The delays are
 * sums of tweens and waiting times, so the checks stand shortly before and shortly after the
 * expected moment. Room marks also depend on state that lasts beyond the mark: the hint setting
 * and a saved record of which marks are closed.
 */
#include "game/screens/HintAreas.h"

#include "engine/skeleton/WorldSkeleton.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SerializeManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/progression/HintFixture.h"

namespace kesh::test {
namespace {

class HintAreasTest : public HintTest {
protected:
    // An inactive room object with a UI area of type T; the case sets its fields and activates it.
    template <class T>
    T* MakeArea(const char* name, Transform* parent = nullptr) {
        // Starts inactive so that a case can set the fields before the area first wakes up, and
        // takes the layer as parent unless a room is given.
        GameObject* go = GameObject::Create(name, parent ? parent : uiLayer, true);
        go->SetActive(false);
        T* area = go->AddComponent<T>();
        area->isUI = true;
        area->objectArea = Ptr<GameObject>(go);
        return area;
    }
    static void Write(const char* id) { GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, id)); }
    // Calls the handler directly with an empty event, so layout, raycasts and blocking graphics
    // play no part in whether a click arrives.
    static void Click(BaseArea* area) {
        PointerEventData e;
        area->OnClickArea(area->gameObject(), e);
    }
};

TEST_F(HintAreasTest, AnAutoClosingHintGoesDeltaSecondsAfterItsShowTween) {
    auto* area = MakeArea<HintArea01>("Lamp");
    area->key = "hint_lamp";
    area->type = SideType::LeftUp;
    area->autoClose = true;
    area->delta = 1;
    area->gameObject()->SetActive(true);
    Step();
    Click(area);
    ASSERT_NE(UI_HintForm01::instance(), nullptr);
    HintBar01* bar = UI_HintForm01::instance()->barLt.back().get();
    EXPECT_EQ(bar->Key, "hint_lamp");
    EXPECT_NEAR(bar->anchor->position().x, area->transform()->position().x, 0.01f);
    StepSeconds(1.3f);  // 0.5 s of show tween, then most of the second
    EXPECT_FALSE(bar->closing);
    // At 1.6 s the tween and the delay, 0.5 + 1 = 1.5 s, are both over.
    StepSeconds(0.3f);
    EXPECT_TRUE(bar->closing);
}

TEST_F(HintAreasTest, TheSecondFormAreaIgnoresEarlyClicksAndHidesAfterItsHint) {
    auto* area = MakeArea<HintArea02>("Note");
    area->key = "hint_note";
    area->autoClose = true;
    area->gameObject()->SetActive(true);
    Step();
    Click(area);
    EXPECT_EQ(UI_HintForm02::instance(), nullptr) << "busy for its first 0.33 s";
    EXPECT_TRUE(area->gameObject()->activeSelf());
    // Together with the frame before, this passes the 0.33 s in which clicks are ignored.
    StepSeconds(0.35f);
    Click(area);
    ASSERT_NE(UI_HintForm02::instance(), nullptr);
    HintBar02* bar = UI_HintForm02::instance()->barLt.back().get();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(area->gameObject()->activeSelf()) << "each area gives its hint once";
    StepSeconds(1.9f);  // delta + waitTime = 2 s
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // Now 2.05 s after the click. The hint ends on time even though the area that asked for it has
    // been inactive since.
    StepSeconds(0.15f);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(HintAreasTest, ABubbleTipAreaOpensOneBubbleUntilItsCloseTestsHold) {
    auto* area = MakeArea<BubbleTipArea>("Shelf");
    area->id = "shelf";
    // A bubble without a side takes the "default" skin, checked below.
    area->type = SideType::None;
    StatusArgs done;
    done.status = StatusParam(SaveType::GameStatus, "shelf-done");
    done.condition = true;
    area->closeStatus = {done};
    area->gameObject()->SetActive(true);
    Step();
    Click(area);
    Click(area);  // the pool refuses a second bubble of the id
    ASSERT_NE(BubbleTipPop::instance(), nullptr);
    ASSERT_EQ(BubbleTipPop::instance()->barLt.size(), 1u);
    BubbleTipBar* bar = BubbleTipPop::instance()->barLt.front().get();
    EXPECT_EQ(SkinOf(bar->transform()->GetChild(0)->gameObject()->GetComponent<SkeletonGraphic>()), "default");
    // Sends the open bubble away. After 0.3 s its bar is free again and stays in the pool for the
    // next use.
    KeshEventCenter::PostEvent("OnBubbleBoxClosed");
    StepSeconds(0.3f);
    EXPECT_TRUE(bar->WaitForUse);
    Write("shelf-done");
    Click(area);
    // Had the click opened a bubble, the free bar would have been taken into use.
    EXPECT_TRUE(bar->WaitForUse) << "its close tests hold: it opens no more";
}

TEST_F(HintAreasTest, APlacedBubbleOpensWithTheSkinOfItsSideAndClosesByItself) {
    GameObject* host = GameObject::Create("Host", uiLayer, true);
    // The host sleeps until its target and times are set.
    host->SetActive(false);
    auto* play = host->AddComponent<BubbleTipPlay>();
    GameObject* bubble = GameObject::Create("Bubble", host->transform(), true);
    bubble->AddComponent<SkeletonGraphic>()->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Bubble");
    // The bubble starts hidden, since showing it is the task of Open.
    bubble->SetActive(false);
    play->target = Ptr<GameObject>(bubble);
    play->type = SideType::RightBottom;
    play->autoClose = true;
    play->delta = 0.5f;
    host->SetActive(true);
    Step();
    play->Open();
    EXPECT_TRUE(bubble->activeSelf());
    // The skin names the corner opposite to the side: RightBottom gives LeftUp.
    EXPECT_EQ(SkinOf(bubble->GetComponent<SkeletonGraphic>()), "LeftUp");
    EXPECT_EQ(AnimOf(bubble->GetComponent<SkeletonGraphic>()), "act-open");
    // After 0.3 s the opening animation has given way to the loop. At 0.6 s the delta of 0.5 s is
    // over and the closing animation plays; at 0.9 s that has ended too and the object is switched
    // off.
    StepSeconds(0.3f);
    EXPECT_EQ(AnimOf(bubble->GetComponent<SkeletonGraphic>()), "loop");
    StepSeconds(0.3f);
    EXPECT_EQ(AnimOf(bubble->GetComponent<SkeletonGraphic>()), "act-close");
    StepSeconds(0.3f);
    EXPECT_FALSE(bubble->activeSelf());

    StatusArgs done;
    done.status = StatusParam(SaveType::GameStatus, "bubble-done");
    done.condition = true;
    // Set after the bubble has already been open once, and still respected: Open looks at the
    // close tests when it is called.
    play->closeStatus = {done};
    Write("bubble-done");
    play->Open();
    EXPECT_FALSE(bubble->activeSelf()) << "its close tests hold";
}

TEST_F(HintAreasTest, ASurveyHintShowsWhenAScreenHasShownAndGoesWhenItCloses) {
    WriteContent("Resources/Windows/Note.json",
                 R"({"root": {"name": "Note", "active": false, "rectTransform": {}, "components": [{"type": "KeshWindow"}]}})");
    GameObject* go = GameObject::Create("Survey", uiLayer, true);
    go->SetActive(false);
    auto* hint = go->AddComponent<SurveyHint>();
    hint->Target = Ptr<Transform>(go->transform());
    hint->isUI = true;
    hint->key = "hint_survey";
    go->SetActive(true);
    GUIControl::OpenWindow("Note");
    // Leaves the window time to finish showing, which is what the hint waits for.
    StepSeconds(1);
    ASSERT_NE(UI_HintForm01::instance(), nullptr);
    HintBar01* bar = UI_HintForm01::instance()->barLt.back().get();
    EXPECT_EQ(bar->Key, "hint_survey");
    EXPECT_FALSE(bar->closing);
    GUIControl::CloseWindow("Note");
    // No frame passes after CloseWindow, so the hint starts to close within that call.
    EXPECT_TRUE(bar->closing);

    // Hidden and shown again, it still hears the screens.
    StepSeconds(1);
    go->SetActive(false);
    go->SetActive(true);
    GUIControl::OpenWindow("Note");
    StepSeconds(1);
    // The same bar serves the second showing, so the pointer taken before still applies.
    EXPECT_FALSE(bar->closing);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    GUIControl::CloseWindow("Note");
}

class HintEffectAreaTest : public HintAreasTest {
protected:
    // The hint setting is not part of the scene, so a case that turned it off must not pass that
    // on to the next test.
    void TearDown() override {
        Keshgame::SerializeManager::HintTipType(1);
        HintAreasTest::TearDown();
    }
    // A room mark under "Room" whose close tests are the statuses named.
    HintEffectArea* MakeMark(std::initializer_list<const char*> statuses) {
        // Made once and then shared, so marks made later in a test have the same parent.
        if (!room) room = GameObject::Create("Room", uiLayer, true);
        auto* mark = MakeArea<HintEffectArea>("Mark", room->transform());
        for (const char* id : statuses) mark->closeStatus.emplace_back(SaveType::GameStatus, id);
        return mark;
    }
    // Closed marks are saved under the room's name followed by the mark's, here "Room" and "Mark".
    static bool Closed() { return HintEffectSaveManager::Instance().GetStatus("RoomMark") == 1; }
    GameObject* room = nullptr;
};

TEST_F(HintEffectAreaTest, AMarkFollowsTheHintSettingAndGoesForGoodWhenItsStatusesHold) {
    struct Case {
        const char* name;
        int mode;
        bool statusesHeldBefore;
        bool active, destroyed;
    };
    const Case cases[] = {
        {"hint marks on", 1, false, true, false},
        {"hint marks off: inactive", 0, false, false, false},
        {"statuses held at load: never shows", 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        // The pointer still holds the room destroyed at the end of the last pass; cleared, it
        // makes MakeMark build a new one.
        room = nullptr;
        Keshgame::SerializeManager::HintTipType(c.mode);
        // Written before the mark exists, so the mark meets a status that already holds when it
        // loads.
        if (c.statusesHeldBefore) Write("mark-a");
        HintEffectArea* mark = MakeMark({"mark-a"});
        // This pointer turns empty when the object is destroyed, so the mark can be asked about
        // after it has gone.
        Ptr<GameObject> go(mark->gameObject());
        go->SetActive(true);
        Step(2);
        EXPECT_EQ(static_cast<bool>(go), !c.destroyed);
        if (go) {
            EXPECT_EQ(go->activeSelf(), c.active);
        }
        if (c.mode == 0) {
            Write("mark-a");  // registers nothing while the setting is off
            EXPECT_FALSE(Closed());
        }
        KeshTool::DestroyObject(room);
        Step();
    }
}

TEST_F(HintEffectAreaTest, AMarkWhoseStatusesComeToHoldFadesAndIsSavedClosed) {
    HintEffectArea* mark = MakeMark({"mark-a", "mark-b"});
    GameObject* skeletonObject = GameObject::Create("Anim", mark->transform());
    auto* anim = skeletonObject->AddComponent<WorldSkeleton>();
    anim->skeletonDataAsset = Resources::Load<SkeletonDataAsset>("Skeletons/Bubble");
    mark->anim = Ptr<WorldSkeleton>(anim);
    Ptr<GameObject> go(mark->gameObject());
    go->SetActive(true);
    Step();
    Write("mark-a");
    EXPECT_FALSE(Closed()) << "one of two statuses";
    Write("mark-b");
    // Checked without a frame in between: the closing is saved when the last status is written,
    // not when the fade ends.
    EXPECT_TRUE(Closed());
    StepSeconds(0.5f);
    EXPECT_TRUE(go);
    // In total 0.8 s, past the end of the fade.
    StepSeconds(0.3f);
    EXPECT_FALSE(go) << "destroyed when its 0.7 s fade ends";

    // Saved closed, the next mark of that name is destroyed before its first frame, even after the
    // setting was off when it closed.
    HintEffectArea* again = MakeMark({});
    Ptr<GameObject> next(again->gameObject());
    next->SetActive(true);
    Step(2);
    EXPECT_FALSE(next);
}

TEST_F(HintEffectAreaTest, AClickedMarkWithoutAnimationIsSavedButStaysUntilTheNextLoad) {
    // Neither statuses nor an animation are set, so the click alone closes the mark, and there is
    // no fade at whose end the object would be destroyed.
    HintEffectArea* mark = MakeMark({});
    mark->gameObject()->SetActive(true);
    Step();
    Click(mark);
    EXPECT_TRUE(Closed());
    // Longer than the 0.7 s that a fade takes.
    StepSeconds(1);
    EXPECT_TRUE(mark->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kesh::test

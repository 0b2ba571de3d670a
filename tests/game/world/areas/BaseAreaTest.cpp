/*
 * Clicks at positions along the x axis and counts which events the click areas raise. Areas are
 * built and configured first, then activated and stepped once so that they start, and only then
 * clicked. The tests cover the input gate, the class-wide switches that silence whole families of
 * areas, areas with several hit objects, and areas whose hit object is unset or outlives them. The
 * switches are shared by all areas of a class, so a test that closes one affects every such area
 * until it is opened again or a new run begins.
 */
#include "game/world/areas/BaseArea.h"

#include "framework/core/events/UIEventListener.h"
#include "game/world/areas/ClickSpinePlayArea.h"
#include "game/world/areas/SpineCycleArea.h"
#include "tests/game/world/AreaFixture.h"

namespace kesh::test {
namespace {

class BaseAreaTest : public AreaTest {
protected:
    // A plain event area at x = 0, counting into clicks, downs and ins.
    ClickObjectArea* EventArea() {
        GameObject* go = HitObject("Bell", 0);
        auto* area = go->AddComponent<ClickObjectArea>();
        // The carrier serves as its own hit object. The field has to be set, since an area without
        // one only warns and hears nothing.
        area->objectArea = Ptr<GameObject>(go);
        area->onClickEvent.AddListener(Counter(clicks, "click"));
        area->onDownEvent.AddListener(Counter(downs, "down"));
        area->onInEvent.AddListener(Counter(ins, "in"));
        return area;
    }
    // The handlers count into these by reference, so they are members of the test and outlive the
    // areas.
    int clicks = 0, downs = 0, ins = 0;
};

TEST_F(BaseAreaTest, EventAreaRaisesHoverPressAndClickOfItsHitObject) {
    Activate(EventArea()->gameObject());
    Step();
    Click(0);
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    Click(3);  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseAreaTest, ClosedGameGateStopsPressAndClickButNotHover) {
    GameInputGate::SetClickableNotUI([] { return false; });
    Activate(EventArea()->gameObject());
    Step();
    Click(0);
    EXPECT_EQ(ins, 1);
    // The counters only go up, so a sum of zero means that both are zero.
    EXPECT_EQ(downs + clicks, 0);
}

// The one switch of BaseArea silences every area derived from it, while the areas with switches
// of their own go on reacting.
TEST_F(BaseAreaTest, SwitchOffSilencesBaseAreasOnly) {
    ClickObjectArea* plain = EventArea();
    auto* spine = SkeletonArea<ClickSpinePlayArea>("Door", 5);
    spine->animClickName = "wave";
    spine->animLoopName = "raise";

    GameObject* many = HitObject("Shelf", 10);
    auto* shelf = many->AddComponent<ClickObjectAreas>();
    shelf->objectAreas = {Ptr<GameObject>(many)};
    int shelfClicks = 0;
    shelf->onClickEvent.AddListener(Counter(shelfClicks, "shelf"));

    auto* cycle = SkeletonArea<ClickSpinePlayMSingleArea>("Clock", 15);
    // The cycle area listens on this child at x = 17, not on its carrier at 15, which is why the
    // clicks below go to 17.
    GameObject* face = HitObject("Face", 17, cycle->gameObject());
    cycle->objectAreas = {Ptr<GameObject>(face)};
    cycle->animClickName = {"wave"};
    cycle->animLoopName = {"rest"};

    for (GameObject* go : {plain->gameObject(), spine->gameObject(), many, cycle->gameObject()}) Activate(go);
    Step();
    BaseArea::isAllEnable() = false;
    for (float x : {0.f, 5.f, 10.f, 17.f}) Click(x);
    // Hover is silenced too, unlike with the closed game gate above, which still lets it through.
    EXPECT_EQ(ins + downs + clicks, 0);
    EXPECT_EQ(Anim(spine->gameObject()), "rest");
    EXPECT_EQ(shelfClicks, 1);
    EXPECT_EQ(Anim(cycle->gameObject()), "wave");

    // Each of the others has a switch of its own.
    BaseArea::isAllEnable() = true;
    ClickObjectAreas::isAllEnable() = false;
    ClickSpinePlayMSingleArea::isAllEnable() = false;
    // The clock's "wave" from the first round has to end first. Once it is back in "rest", a click
    // that got through would show as "wave" again.
    StepSeconds(1.2f);
    for (float x : {0.f, 10.f, 17.f}) Click(x);
    // The bell's first counted click: its switch is open again, while the shelf stays at the one
    // click from the first round.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shelfClicks, 1);
    EXPECT_EQ(Anim(cycle->gameObject()), "rest");
    shelf->OnClickHandle();  // the public entry ignores the switch
    EXPECT_EQ(shelfClicks, 2);
}

TEST_F(BaseAreaTest, EverySwitchIsOpenAgainInTheNextRun) {
    // The switches are static and would stay closed from one run to the next if the restart did
    // not open them.
    BaseArea::isAllEnable() = false;
    ClickObjectAreas::isAllEnable() = false;
    ClickSpinePlayMSingleArea::isAllEnable() = false;
    ClickSpineMSingleNotSaveArea::isAllEnable() = false;
    Restart();
    EXPECT_TRUE(BaseArea::isAllEnable());
    EXPECT_TRUE(ClickObjectAreas::isAllEnable());
    EXPECT_TRUE(ClickSpinePlayMSingleArea::isAllEnable());
    EXPECT_TRUE(ClickSpineMSingleNotSaveArea::isAllEnable());
}

TEST_F(BaseAreaTest, SeveralHitObjectsRaiseOneSetOfEvents) {
    GameObject* shelf = HitObject("Shelf", 0);
    auto* areas = shelf->AddComponent<ClickObjectAreas>();
    GameObject* left = HitObject("Left", 4, shelf);
    GameObject* right = HitObject("Right", 8, shelf);
    // The list ends in an empty entry, which must be skipped without spoiling the two real ones.
    areas->objectAreas = {Ptr<GameObject>(left), Ptr<GameObject>(right), nullptr};
    areas->onClickEvent.AddListener(Counter(clicks, "click"));
    areas->onDownEvent.AddListener(Counter(downs, "down"));
    Activate(shelf);
    Step();
    Click(4);
    Click(8);
    Click(0);  // the carrier itself is no hit object of the set
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 2);
}

TEST_F(BaseAreaTest, TargetFallsBackToTheAreaAndTheKeyNamesTheRecordType) {
    ClickObjectArea* area = EventArea();
    EXPECT_EQ(area->Target(), area->transform());
    GameObject* lamp = HitObject("Lamp", 3);
    area->target = Ptr<Transform>(lamp->transform());
    EXPECT_EQ(area->Target(), lamp->transform());
    PlayerData::Instance().CurLevel(LevelVO(1911, "", "Level1911G", true));
    // The key joins the type name of the current level record, LevelVO, and the object's name,
    // Lamp. Neither the year 1911 nor the level's own name enters it.
    EXPECT_EQ(SpineClickKey(lamp), "LevelVOLamp");
}

TEST_F(BaseAreaTest, AreaWithoutHitObjectWarnsAndHearsNothing) {
    GameObject* go = HitObject("Loose", 0);
    go->AddComponent<ClickObjectArea>()->onClickEvent.AddListener(Counter(clicks, "click"));
    Activate(go);
    Step();
    Click(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.Contains("no objectArea on Loose"));
}

TEST_F(BaseAreaTest, DestroyedAreaLeavesItsHitObjectSafeToClick) {
    ClickObjectArea* area = EventArea();
    GameObject* hit = HitObject("Target", 6);
    // The hit object is separate from the carrier, so it stays in the scene and clickable after
    // the area is destroyed.
    area->objectArea = Ptr<GameObject>(hit);
    Activate(area->gameObject());
    Activate(hit);
    Step();
    DestroyImmediate(area->gameObject());
    Click(6);
    EXPECT_EQ(clicks, 0);
    // The count is read after the click, so the dead handler must be gone by then, whether the
    // destruction or the click dropped it.
    EXPECT_EQ(hit->GetComponent<UIEventListener>()->onClick.Count(), 0u);
}

}  // namespace
}  // namespace kesh::test

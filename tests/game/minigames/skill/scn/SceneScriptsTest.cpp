/*
 * Plays the small scripts of the rooms in one generated UI group and checks the statuses,
 * animations and visible objects that result. The Scn helpers put the prefab together as JSON
 * text, and SetUp writes it to a file. Each test calls MakeScripts itself, because some scripts
 * read their status when the room opens and a test may have to set it first. Tests then find parts
 * by name, click or drag them, and let time pass. Statuses are kept by GameStatusSaveManager and
 * not by the group, so a test can destroy the group and open it again to see what was remembered.
 */
#include <string>

#include "engine/scene/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/minigames/skill/scn/PostCardSG.h"
#include "game/minigames/skill/scn/SceneClicks.h"
#include "game/minigames/skill/scn/SpiderDrag08B.h"
#include "game/minigames/skill/scn/StatusValueView.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/StatusSaveManagers.h"
#include "tests/game/minigames/SampleGameFixture.h"

namespace kesh::test {
namespace {

// A UI object at (x, y) from the screen's bottom left.
std::string ScnNode(int id, const std::string& name, int x, int y, int size, const std::string& components,
                    const std::string& extra = "") {
    // `components` is the inside of the JSON array, with commas but no brackets. `extra` goes in
    // front of rectTransform, so when it is not empty it must end with a comma, as in "active":
    // false, and a space.
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", )" + extra + R"("rectTransform": {"anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + "], \"sizeDelta\": [" + std::to_string(size) + ", " + std::to_string(size) +
           R"(]}, "components": [)" + components + "]}";
}
// `start` must name an animation of the asset; the asset name is a path under Skeletons without
// its file ending.
std::string ScnSkeleton(const std::string& asset, const std::string& start, bool loop = true) {
    return R"({"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "Skeletons/)" + asset + R"(", "startingAnimation": ")" + start +
           R"(", "startingLoop": )" + (loop ? "true" : "false") + "}}";
}
// `target` is the id of a component, not of an object, and `type` must be that component's type.
// The button may sit on another object: ScnButton(61, "scn.HourClick", "OnClick") on HourKnob
// turns HourHand, whose script has the id 61.
std::string ScnButton(int target, const std::string& type, const std::string& method) {
    return R"({"type": "Button", "fields": {"onClick": [{"target": {"ref": )" + std::to_string(target) + R"(}, "type": ")" + type +
           R"(", "method": ")" + method + R"("}]}})";
}
// The value is written as text, not as a number: ScnStatus("1-1909G-toy") gives {"type":
// "GameStatus", "id": "1-1909G-toy", "value": "1"}.
std::string ScnStatus(const std::string& id, int value = 1) {
    return R"({"type": "GameStatus", "id": ")" + id + R"(", "value": ")" + std::to_string(value) + R"("})";
}

// Every script of the rooms in one UI group: the spider and its shadow, the counter toy, the snow
// globe, the ball to pick up, the album, the clock with its hands, knobs and hour sign, and the
// postcard with its two sides and turn buttons.
std::string ScnScripts() {
    // Objects and components share one set of ids, since a ref may name either: 20 is the toy and
    // 21 the script on it. A new part needs an unused id and a free place on the screen, or it
    // would take the clicks of its neighbour. The shadow and the card's two sides are no raycast
    // targets; the shadow is moved onto the spider and would otherwise stand in the way of its
    // drags. Both turn areas start inactive, and the card's script shows the one that fits its
    // status.
    const std::string children[] = {
        ScnNode(10, "Spider", 200, 800, 80,
                R"({"type": "Image"}, {"type": "scn.SpiderDrag08B", "fields": {"autoFindCanvas": true, "dragType": "Any", "target": {"ref": 11}}})"),
        ScnNode(11, "Shadow", 200, 700, 40, R"({"type": "Image", "fields": {"raycastTarget": false}})"),
        ScnNode(20, "Toy", 200, 300, 80,
                ScnSkeleton("ScnToys", "idle") + ", " + ScnButton(21, "scn.SpineCounterClick", "OnClick") +
                    R"(, {"type": "scn.SpineCounterClick", "id": 21, "fields": {"target": {"ref": 20}, "statusParam": )" +
                    ScnStatus("1-1909G-toy") + "}}"),
        ScnNode(30, "Globe", 350, 300, 80,
                ScnSkeleton("ScnToys", "globe") + ", " + ScnButton(31, "scn.SnowTrackPlay", "OnClick") +
                    R"(, {"type": "scn.SnowTrackPlay", "id": 31, "fields": {"target": {"ref": 30}, "au_click": "demo_pop"}})"),
        ScnNode(40, "Ball", 500, 300, 80,
                ScnSkeleton("ScnToys", "ball") + R"(, {"type": "scn.PickupObjSetStatus", "fields": {"target": {"ref": 40}, "isAnim": true,
                    "anim_act": "pick", "param": )" + ScnStatus("1-1909G-pick") + "}}"),
        ScnNode(50, "Album", 650, 300, 80,
                ScnSkeleton("ScnToys", "book") + ", " + ScnButton(51, "scn.VintageSG2", "OnClick") +
                    R"(, {"type": "scn.VintageSG2", "id": 51, "fields": {"target": {"ref": 50}, "acts": ["page1", "page2", "page3"]}})"),
        ScnNode(60, "HourHand", 800, 300, 60, R"({"type": "scn.HourClick", "id": 61, "fields": {"target": {"ref": 62}}})"),
        ScnNode(62, "Sign", 900, 300, 44, ScnSkeleton("ScnHourSign", "loop")),
        ScnNode(63, "HourKnob", 800, 200, 40, R"({"type": "Image"}, )" + ScnButton(61, "scn.HourClick", "OnClick")),
        ScnNode(64, "MinuteHand", 1000, 300, 60, R"({"type": "scn.MinuteClick", "id": 65})"),
        ScnNode(66, "MinuteKnob", 1000, 200, 40, R"({"type": "Image"}, )" + ScnButton(65, "scn.MinuteClick", "OnClick")),
        ScnNode(70, "Card", 1400, 700, 10,
                R"({"type": "scn.PostCardSG", "id": 71, "fields": {"bgOpen": {"ref": 72}, "bgClose": {"ref": 73},
                    "openArea": {"ref": 74}, "closeArea": {"ref": 75}}})"),
        ScnNode(72, "Back", 1400, 700, 100, R"({"type": "Image", "fields": {"raycastTarget": false}})", R"("active": false, )"),
        ScnNode(73, "Front", 1400, 700, 100, R"({"type": "Image", "fields": {"raycastTarget": false}})"),
        ScnNode(74, "OpenArea", 1400, 550, 50, R"({"type": "Image"}, )" + ScnButton(71, "scn.PostCardSG", "Open"), R"("active": false, )"),
        ScnNode(75, "CloseArea", 1550, 550, 50, R"({"type": "Image"}, )" + ScnButton(71, "scn.PostCardSG", "Close"),
                R"("active": false, )"),
    };
    // Commas go between the entries only, as JSON allows none after the last.
    std::string list;
    for (const std::string& c : children) list += (list.empty() ? "" : ", ") + c;
    return R"({"root": {"name": "Scripts", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
        "children": [)" + list + "]}}";
}

class SceneScriptsTest : public SampleGameTest {
protected:
    void SetUp() override {
        SampleGameTest::SetUp();
        CopyContent(SourceDir() / "content", "Resources/Skeletons/ScnToys.skeleton.json");
        CopyContent(SourceDir() / "content", "Resources/Skeletons/ScnHourSign.skeleton.json");
        WriteContent("Resources/Prefabs/ScnScripts.json", ScnScripts());
    }
    // Can be called again for a second visit to the room. Destroy the old group first, because
    // `group` is simply replaced and the old objects would stay on the UI layer.
    void MakeScripts() {
        group = Ptr<GameObject>(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/ScnScripts"), uiLayer, false));
        Step();
        ASSERT_TRUE(group) << Errors();
    }
    // Finds inactive parts too, which the checks on hidden objects rely on. An unknown name is not
    // caught here, and the helpers below use the result directly.
    Transform* Part(const std::string& name) const { return group->transform()->Find(name); }
    template <class T>
    T* Script(const std::string& name) const {
        return Part(name)->gameObject()->GetComponent<T>();
    }
    // The position can be used directly as a click point. It is read anew on each call, so it
    // follows a part that a script has moved.
    Vector2 At(const std::string& name) const {
        const Vector3 p = Part(name)->position();
        return {p.x, p.y};
    }
    void ClickOn(const std::string& name) {
        const Vector2 p = At(name);
        Click(p.x, p.y);
    }
    // Gives an empty string when there is no skeleton, no state or nothing on the track, so a
    // cleared track can be compared with "".
    std::string Playing(const std::string& name, int track = 0) const {
        auto* sk = Part(name)->gameObject()->GetComponent<SkeletonGraphic>();
        skeleton::TrackEntry* e = sk && sk->state() ? sk->state()->GetCurrent(track) : nullptr;
        return e ? e->AnimationName() : std::string();
    }
    std::string Skin(const std::string& name) const {
        auto* sk = Part(name)->gameObject()->GetComponent<SkeletonGraphic>();
        return sk && sk->skeleton() && sk->skeleton()->GetSkin() ? sk->skeleton()->GetSkin()->name : std::string();
    }
    // Euler angles are read as 0 to 360, so those above 180 are turned into negative ones: 270
    // becomes -90, while 150 stays 150. The checks can then use the signed angles of the clock
    // rules.
    float AngleZ(const std::string& name) const {
        float z = Part(name)->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // The part's own flag, whatever its parents are.
    bool Shown(const std::string& name) const { return Part(name)->gameObject()->activeSelf(); }
    // A status that was never set reads as 0, which the tests take as the state before anything
    // happened.
    static int Status(const std::string& id) { return GameStatusSaveManager::Instance().GetStatus(id); }

    Ptr<GameObject> group;
};

TEST_F(SceneScriptsTest, TheSpiderDraggedSetsOneThenTwoWhenBackAndAClickSetsFive) {
    MakeScripts();
    // Read after the room has opened, when the script has already moved the shadow from its place
    // in the prefab, 100 below the spider, onto the spider.
    const Vector2 home = At("Spider");
    EXPECT_EQ(At("Shadow"), home) << "the target waits at the spider's place";
    // The last argument keeps the button held at the end of the drag, so the state during it can
    // be checked; the release is injected separately below.
    DragMouse(home, home + Vector2{300, -200}, true);
    EXPECT_EQ(Status("1-1908B-12"), 1);
    EXPECT_NEAR(At("Spider").x, home.x + 300, 1) << "the spider follows the finger";
    EXPECT_EQ(At("Shadow"), At("Spider"));
    Input::InjectMouseButton(0, false);
    Step();
    // The run back takes between 0.1 and 0.25 s. The status stays 1 and `drag` stays set until the
    // spider is home, and only then does 2 follow.
    StepSeconds(0.1f);
    EXPECT_EQ(Status("1-1908B-12"), 1) << "still running back";
    EXPECT_TRUE(Script<scn::SpiderDrag08B>("Spider")->drag);
    StepSeconds(0.15f);
    EXPECT_EQ(Status("1-1908B-12"), 2);
    EXPECT_FALSE(Script<scn::SpiderDrag08B>("Spider")->drag);
    EXPECT_NEAR(At("Spider").x, home.x, 0.01);
    EXPECT_NEAR(At("Shadow").y, home.y, 0.01);
    ClickOn("Spider");
    EXPECT_EQ(Status("1-1908B-12"), 5) << "a click that was no drag";
}

// The prefab sets no count, so the three clicks are the script's own default.
TEST_F(SceneScriptsTest, TheCounterSetsItsStatusOnTheThirdCountedClick) {
    MakeScripts();
    ClickOn("Toy");
    ClickOn("Toy");  // while it plays: not counted
    EXPECT_EQ(Playing("Toy"), "act");
    EXPECT_EQ(Script<scn::SpineCounterClick>("Toy")->Counter().Counter(), 1);
    // Long enough for the toy's act to end; after it the toy loops and takes clicks again.
    StepSeconds(0.4f);
    EXPECT_EQ(Playing("Toy"), "loop");
    ClickOn("Toy");
    StepSeconds(0.4f);
    EXPECT_EQ(Status("1-1909G-toy"), 0);
    // The third counted click sets the status at once, without waiting for the animation as a hide
    // or a turn would.
    ClickOn("Toy");
    EXPECT_EQ(Status("1-1909G-toy"), 1);
    // Put back to 0 by hand, so that a second write by the script would be seen.
    GameStatusSaveManager::Instance().SetStatus("1-1909G-toy", 0, true);
    ClickOn("Toy");
    StepSeconds(0.4f);
    EXPECT_EQ(Status("1-1909G-toy"), 0) << "no more clicks count";
    // Switching the group off and on disables and enables its scripts, which is what resets the
    // counter.
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_EQ(Script<scn::SpineCounterClick>("Toy")->Counter().Counter(), 0) << "enabled again, it counts afresh";
}

TEST_F(SceneScriptsTest, TheSnowGlobeSnowsOnItsOwnTrackAndAClickMidFallStopsIt) {
    MakeScripts();
    ClickOn("Globe");
    EXPECT_EQ(Playing("Globe"), "act_snow");
    ClickOn("Globe");
    EXPECT_EQ(Playing("Globe"), "act_snow") << "busy";
    // The act is over. Track 0 goes back to the loop without snow while the fall runs over it on
    // track 1, so both tracks have to be checked.
    StepSeconds(0.35f);
    EXPECT_TRUE(Script<scn::SnowTrackPlay>("Globe")->Snow().Snowing());
    EXPECT_EQ(Playing("Globe"), "loop_no_snow");
    EXPECT_EQ(Playing("Globe", 1), "loop_snow_fall");
    StepSeconds(0.6f);
    EXPECT_EQ(Playing("Globe"), "loop_snow") << "the fall ended";
    EXPECT_FALSE(Script<scn::SnowTrackPlay>("Globe")->Snow().Snowing());

    // The fall has ended, so this click starts snow afresh and not the act that breaks off a fall.
    ClickOn("Globe");
    StepSeconds(0.35f);
    ASSERT_EQ(Playing("Globe", 1), "loop_snow_fall");
    ClickOn("Globe");  // mid-fall
    EXPECT_EQ(Playing("Globe"), "act_no_snow");
    EXPECT_EQ(Playing("Globe", 1), "") << "the fall's track is cleared";
    // The act that broke off the fall ends as the first one did: the loop without snow on track 0
    // and a new fall on track 1.
    StepSeconds(0.35f);
    EXPECT_EQ(Playing("Globe"), "loop_no_snow");
    EXPECT_EQ(Playing("Globe", 1), "loop_snow_fall");
}

TEST_F(SceneScriptsTest, ThePickUpHidesItsObjectAndAHeldStatusHidesItAtOnce) {
    MakeScripts();
    // The status is written at the click, but the ball stays until its pick animation has played,
    // so the object cannot vanish at the first frame.
    ClickOn("Ball");
    EXPECT_EQ(Status("1-1909G-pick"), 1);
    EXPECT_EQ(Playing("Ball"), "pick");
    EXPECT_TRUE(Shown("Ball"));
    StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Ball"));
    // Only the group goes; the status stays with its manager, so the new ball finds it already set
    // and is hidden without a click.
    DestroyImmediate(group.get());
    MakeScripts();
    EXPECT_FALSE(Shown("Ball")) << "its status holds when the room opens";
}

TEST_F(SceneScriptsTest, TheAlbumPagesRoundAndIgnoresClicksWhileAPagePlays) {
    MakeScripts();
    for (const char* page : {"page1", "page2", "page3", "page1"}) {
        ClickOn("Album");
        EXPECT_EQ(Playing("Album"), page);
        ClickOn("Album");
        EXPECT_EQ(Playing("Album"), page) << "busy";
        StepSeconds(0.4f);
    }
    // `counter` is the index of the next page, not the number of pages played: four plays take it
    // from 0 through 1, 2 and 0 to 1.
    EXPECT_EQ(Script<scn::VintageSG2>("Album")->counter, 1);
}

TEST_F(SceneScriptsTest, TheClockHandsTurnAndTheHourSignReadsTheHour) {
    MakeScripts();
    // The clicks follow one another without a wait, and each still counts: the hand is not held up
    // while the sign plays. Three turns of -30 make -90.
    for (int i = 0; i < 3; ++i) ClickOn("HourKnob");
    EXPECT_FLOAT_EQ(AngleZ("HourHand"), -90);
    StepSeconds(0.5f);
    EXPECT_EQ(Skin("Sign"), "3");
    EXPECT_EQ(Playing("Sign"), "loop") << "out, enter, then its loop";
    // Nine more make twelve clicks, so the counter is back at 0, the hand points up and the sign
    // reads 12, not 0.
    for (int i = 0; i < 9; ++i) {
        ClickOn("HourKnob");
        StepSeconds(0.3f);
    }
    // Extra time for the sign to finish its last change of skin.
    StepSeconds(0.3f);
    EXPECT_EQ(Skin("Sign"), "12");
    EXPECT_NEAR(AngleZ("HourHand"), 0, 0.01);
    EXPECT_EQ(Script<scn::HourClick>("HourHand")->counter, 0);
    // Seven turns make -210, which reads as 150.
    for (int i = 0; i < 7; ++i) ClickOn("MinuteKnob");
    EXPECT_NEAR(AngleZ("MinuteHand"), 150, 0.01);
}

TEST_F(SceneScriptsTest, ThePostcardTurnsAndARoomOpenedLaterShowsTheSideItsStatusSays) {
    // Must be set before the room is made, since the card looks at its status on opening: 4 stands
    // for the closed side, 2 for the open one.
    GameStatusSaveManager::Instance().SetStatus("1-1908G-4", 4, true);
    MakeScripts();
    EXPECT_TRUE(Shown("Front"));
    EXPECT_FALSE(Shown("Back"));
    ASSERT_TRUE(Shown("OpenArea"));
    ClickOn("OpenArea");
    EXPECT_FALSE(Shown("OpenArea"));
    // The area vanished with the first click, so this one hits nothing and cannot start the turn a
    // second time.
    ClickOn("OpenArea");
    StepSeconds(0.2f);
    EXPECT_EQ(Status("1-1908G-4"), 4) << "halfway through the first turn";
    // 0.35 s in, the first half of the turn is over. This is where the sides are swapped and the
    // status goes from 4 to 2; the way back is offered only after the second half.
    StepSeconds(0.15f);
    EXPECT_EQ(Status("1-1908G-4"), 2);
    EXPECT_FALSE(Shown("Front"));
    EXPECT_TRUE(Shown("Back"));
    EXPECT_FALSE(Shown("CloseArea"));
    // At 0.7 s the new side has turned flat, so its angle is 0 again and CloseArea can be clicked.
    StepSeconds(0.35f);
    EXPECT_TRUE(Shown("CloseArea"));
    EXPECT_NEAR(Part("Back")->localEulerAngles().y, 0, 0.01);

    // A second visit with status 2 goes straight to the open side, with no turn and no wait.
    DestroyImmediate(group.get());
    MakeScripts();
    EXPECT_TRUE(Shown("Back")) << "re-entered: the open side";
    EXPECT_FALSE(Shown("Front"));
    EXPECT_TRUE(Shown("CloseArea"));
    EXPECT_FALSE(Shown("OpenArea"));
    ClickOn("CloseArea");
    StepSeconds(0.8f);
    EXPECT_EQ(Status("1-1908G-4"), 4);
    EXPECT_TRUE(Shown("Front"));
    EXPECT_TRUE(Shown("OpenArea"));
}

TEST_F(SceneScriptsTest, ScriptsDestroyedMidTweenAndMidAnimationFireNothingAfter) {
    // Without this status OpenArea would stay hidden, and the click on it below would start no
    // turn.
    GameStatusSaveManager::Instance().SetStatus("1-1908G-4", 4, true);
    MakeScripts();
    ClickOn("Toy");
    StepSeconds(0.4f);
    ClickOn("Toy");
    StepSeconds(0.4f);
    ClickOn("Toy");  // the third: set at once
    GameStatusSaveManager::Instance().SetStatus("1-1909G-toy", 0, true);
    ClickOn("Globe");
    ClickOn("Ball");
    ClickOn("Album");
    ClickOn("HourKnob");
    ClickOn("OpenArea");
    const Vector2 home = At("Spider");
    // Without the last argument the button is let go at the end, so the destroy below falls into
    // the run back.
    DragMouse(home, home + Vector2{200, 0});  // the run back starts
    EXPECT_EQ(Status("1-1908B-12"), 1);
    DestroyImmediate(group.get());
    // Longer than the run back of at most 0.25 s and the turn of about 0.7 s. Either of them, if
    // still alive, would have written a 2 by now.
    StepSeconds(1.5f);
    EXPECT_EQ(Status("1-1908B-12"), 1) << "no arrival";
    EXPECT_EQ(Status("1-1908G-4"), 4) << "no turn";
    EXPECT_EQ(Errors(), "");
}

TEST_F(SceneScriptsTest, ScriptsWhoseTargetsAreDestroyedGoOnWithoutThem) {
    GameStatusSaveManager::Instance().SetStatus("1-1908G-4", 4, true);
    MakeScripts();
    ClickOn("OpenArea");
    // Still in the first half of the turn, when the front is the side being turned.
    StepSeconds(0.1f);
    DestroyImmediate(Part("Front")->gameObject());  // mid-turn
    DestroyImmediate(Part("Sign")->gameObject());
    DestroyImmediate(Part("Shadow")->gameObject());
    // The turn must reach its end on the back alone, including the status written halfway and the
    // area shown at the end.
    StepSeconds(0.7f);
    EXPECT_EQ(Status("1-1908G-4"), 2) << "the card turns on with its other side";
    EXPECT_TRUE(Shown("CloseArea"));
    for (int i = 0; i < 2; ++i) ClickOn("HourKnob");
    EXPECT_EQ(Script<scn::HourClick>("HourHand")->counter, 2) << "the hand turns without its sign";
    const Vector2 home = At("Spider");
    DragMouse(home, home + Vector2{100, 0});
    // The run back, too, must arrive and write its 2 although the shadow that followed the spider
    // is gone.
    StepSeconds(0.3f);
    EXPECT_EQ(Status("1-1908B-12"), 2);
    EXPECT_EQ(Errors(), "");
}

TEST_F(SceneScriptsTest, AValueViewShowsEachObjectForItsValuesAndHearsNothingOnceDestroyed) {
    // Set before the view exists, to show that it reads the value on opening: Glow is inactive in
    // the prefab and must come on without any change of status.
    GameStatusSaveManager::Instance().SetStatus("1-1908B-12", 5, true);
    WriteContent("Resources/Prefabs/ScnView.json", R"({"root": {"name": "View", "rectTransform": {},
        "components": [{"type": "scn.StatusValueView", "fields": {"statusId": "1-1908B-12", "entries": [
            {"sceneObject": {"ref": 2}, "values": [2, 5]}, {"sceneObject": {"ref": 3}, "values": [5]}]}}],
        "children": [{"id": 2, "name": "Web", "rectTransform": {}}, {"id": 3, "name": "Glow", "active": false, "rectTransform": {}}]}})");
    Ptr<GameObject> view(kesh::Instantiate(Resources::Load<GameObject>("Prefabs/ScnView"), uiLayer, false));
    Step();
    ASSERT_TRUE(view);
    GameObject* web = view->transform()->Find("Web")->gameObject();
    GameObject* glow = view->transform()->Find("Glow")->gameObject();
    EXPECT_TRUE(web->activeSelf() && glow->activeSelf()) << "at start";
    // Web is listed for 2 and 5, Glow for 5 alone, and a value in neither list hides both. The
    // last step is 0, so both are hidden when the view is destroyed.
    const struct {
        int value;
        bool web, glow;
    } steps[] = {{1, false, false}, {2, true, false}, {5, true, true}, {0, false, false}};
    for (const auto& step : steps) {
        // The checks follow without a Step, so the view has to answer within this call.
        GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "1-1908B-12", std::to_string(step.value)));
        EXPECT_EQ(web->activeSelf(), step.web) << step.value;
        EXPECT_EQ(glow->activeSelf(), step.glow) << step.value;
    }
    // Only the component goes; Web and Glow live on and can still be asked. A view that still
    // listened would show Web for the 5 set next.
    DestroyImmediate(view->GetComponent<scn::StatusValueView>());
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, "1-1908B-12", "5"));
    EXPECT_FALSE(web->activeSelf()) << "a destroyed view answers no more";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kesh::test

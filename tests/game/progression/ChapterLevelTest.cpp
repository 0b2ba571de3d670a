/*
 * Checks how a chapter shows one of its rooms, one for each year, and fades between them without
 * loading a scene. SetLevelToChange makes a year current and runs a timed fade, while
 * SetLevelsChange previews two rooms from their distances on the strip and leaves the current year
 * alone. Both reach a room through its controller, which drives the group alpha, the lights and
 * the volumes. The room tests first have to go through the menu into the main game, since
 * ChapterLevel::CurrentChapterCtl is set only while a chapter scene is open. The other tests cover
 * the change of chapter scene by id, its delay and its failure.
 */
#include "game/progression/ChapterLevel.h"

#include <cmath>
#include <utility>

#include "engine/render/Light2D.h"
#include "framework/core/display/CameraFade.h"
#include "framework/media/groups/KeshRendererGroup.h"
#include "game/progression/Flows.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/views/SceneLights.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace kesh::test {
namespace {

using ChapterLevelTest = ProgressionTest;

TEST(ChapterLevelWeight, FallsLinearlyFromFullAtAFifthToNothingAtFourFifths) {
    struct Case {
        float distance;
        float weight;  // -1: the room is left unchanged
    };
    const Case cases[] = {{0, 1}, {0.1f, 1}, {0.2f, 1}, {0.3f, 5.0f / 6}, {0.5f, 0.5f}, {0.7f, 1.0f / 6}, {0.8f, -1}, {0.9f, -1}, {1, -1}};
    for (const Case& c : cases) {
        std::optional<float> w = ChapterLevel::Weight(c.distance);
        if (c.weight < 0) {
            // From 0.8 on the result is empty, not 0: a caller must leave the room as it is
            // instead of setting it to nothing.
            EXPECT_FALSE(w) << c.distance;
        } else {
            ASSERT_TRUE(w) << c.distance;
            EXPECT_NEAR(*w, c.weight, 1e-5) << c.distance;
        }
    }
}

// Into the bundled chapter scene "LevelC1-S1-B" through the game's own start and main game.
class SampleChapterTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The content is switched before the first scene is loaded, so the whole start runs on the
        // bundled scenes.
        UseContent(SourceDir() / "content");
        ASSERT_TRUE(SceneManager::LoadSceneNow("GameStart"));
        // Both listeners are added before any frame runs, so the loads on the way to the chapter
        // are recorded too.
        KeshManager::On_LevelLoadedHandle().Add(
            Delegate<void(std::string)>(this, "loads", [this](const std::string& l) { loads.push_back(l); }));
        KeshManager::On_LevelLoadingHandle().Add(Delegate<void(std::string)>(this, "loading", [this](const std::string&) { ++loadings; }));
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 8));
        Visitor::Flow().Change<FlowMainGame>();
        ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 2));
        StepSeconds(1.1f);
        ASSERT_NE(ChapterLevel::CurrentChapterCtl(), nullptr);
    }
    // Looks through the chapter's own list, so a room that is switched off is found as well. An
    // unknown name gives nullptr, which the callers here do not test for, so they must name a room
    // of this chapter.
    static GameObject* Room(const std::string& name) {
        for (const Ptr<LevelPrefabObject>& room : ChapterLevel::CurrentChapterCtl()->levelData)
            if (room && room->gameObject()->name == name) return room->gameObject();
        return nullptr;
    }
    // Index 0 is 1908, 1 is 1909 and 2 is 1910. It returns the table's own record, so two calls
    // with one index name the same object, which matters where a repeated press must be told from
    // a fresh record.
    static const LevelVO& Year(int index) { return ChapterBoyCfg::Instance().GetData("C1-S1-B")->levelVO[index]; }
    static float Alpha(const std::string& room) {
        return Room(room)->GetComponent<LevelPrefabObject>()->controller->renderGroup->GroupAlpha();
    }
};

TEST_F(SampleChapterTest, YearsChangeInPlaceWithoutASceneLoadAndKeepTheStripIndex) {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    ASSERT_EQ(chapter->levelData.size(), 3u);
    // Without a level strip the main game shows the stored place on the strip: 1908.
    EXPECT_TRUE(Room("Level1908B")->activeSelf());
    EXPECT_FALSE(Room("Level1909B")->activeSelf());
    EXPECT_FALSE(Room("Level1910B")->activeSelf());
    EXPECT_NEAR(Alpha("Level1908B"), 1, 1e-4);
    auto& levels = WindowsLevelManager::Instance();
    // 1909 is unlocked and the strip index set to 1 by hand, so the last check can show that
    // changing years leaves the stored index alone.
    levels.UnLockLevel(1909, 1, false);
    levels.SaveSliderIndex(1);
    std::vector<std::string> changes;
    LevelChangeController::instance()->onLevelChanged.Add(Delegate<void(std::string, std::string)>(
        this, "changes", [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); }));
    std::vector<std::string> heardByTriggers;
    world::LevelChangeSeam::onLevelChanged().Add(world::LevelChangeSeam::Handler(
        this, "triggers", [&](const std::string& from, const std::string& to) { heardByTriggers.push_back(from + ">" + to); }));
    // The loads of the start and the menu are already counted, so only the difference from here on
    // matters.
    int loadsBefore = loadings;

    // 1908 is already the current year, so the call reports no change and neither listener hears
    // of it.
    EXPECT_FALSE(chapter->SetLevelToChange(Year(0)));
    EXPECT_TRUE(chapter->SetLevelToChange(Year(1)));
    // Long enough for the whole fade: the light tests below find it midway at 0.25 s and finished
    // at 0.6 s.
    StepSeconds(0.6f);
    EXPECT_TRUE(Room("Level1909B")->activeSelf());
    EXPECT_FALSE(Room("Level1908B")->activeSelf());  // faded out, then hidden
    EXPECT_FALSE(chapter->SetLevelToChange(Year(1)));
    // A fresh record of the same year is another record.
    EXPECT_TRUE(chapter->SetLevelToChange(LevelVO(1909, "", "Level1909B", true)));

    // Only the two calls that returned true are reported. The second has the same name on both
    // sides, because what counts is the record and not its name.
    EXPECT_EQ(changes, (std::vector<std::string>{"Level1908B>Level1909B", "Level1909B>Level1909B"}));
    EXPECT_EQ(heardByTriggers, changes);
    EXPECT_EQ(PlayerData::Instance().levelVo.levelName, "Level1909B");
    EXPECT_EQ(loadings, loadsBefore);
    EXPECT_NE(SceneManager::GetSceneByName("LevelC1-S1-B"), nullptr);
    EXPECT_EQ(levels.SaveSliderIndex(), 1);
}

TEST_F(SampleChapterTest, PressingTheCurrentYearAfterAPreviewFadesTheRoomsBack) {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    ASSERT_EQ(PlayerData::Instance().levelVo.levelName, "Level1908B");
    // Strip at 0.5: both neighbours half shown.
    chapter->SetLevelsChange(std::pair{std::string("Level1908B"), 0.5f}, std::pair{std::string("Level1909B"), 0.5f});
    EXPECT_TRUE(Room("Level1909B")->activeSelf());
    EXPECT_NEAR(Alpha("Level1909B"), 0.5f, 1e-4);
    // A name of no room and a far distance change nothing.
    chapter->SetLevelsChange(std::pair{std::string("Level1999B"), 0.0f}, std::pair{std::string("Level1910B"), 0.9f});
    EXPECT_FALSE(Room("Level1910B")->activeSelf());

    // False means that the year did not change, yet the call still has work to do: it fades 1908
    // back to full and hides the previewed 1909.
    EXPECT_FALSE(chapter->SetLevelToChange(Year(0)));
    StepSeconds(0.6f);
    EXPECT_TRUE(Room("Level1908B")->activeSelf());
    EXPECT_NEAR(Alpha("Level1908B"), 1, 1e-4);
    EXPECT_FALSE(Room("Level1909B")->activeSelf());
}

TEST_F(SampleChapterTest, LeavingTheChapterSceneLeavesNoCurrentChapter) {
    Visitor::Flow().Change<FlowMenu>();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 1));
    Step(2);
    EXPECT_EQ(ChapterLevel::CurrentChapterCtl(), nullptr);
}

TEST_F(ChapterLevelTest, AChapterSceneLoadsSixTenthsOfASecondAfterItIsAsked) {
    // The girl's scene is written here, before the game starts, so that the first row has
    // something to load.
    WriteContent("Scenes/LevelC1-S1-G.json", R"({"objects": [{"name": "Girl"}]})");
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    struct Case {
        const char* id;
        Gender gender;
    };
    for (const Case& c : {Case{"C1-S1-G", Gender::girl}, Case{"C1-S1-B", Gender::boy}}) {
        SCOPED_TRACE(c.id);
        // Emptied for each row, so that the check below sees only the load this row asked for.
        loads.clear();
        // Starts as boy, so the girl row proves that the call writes its out parameter.
        Gender next = Gender::boy;
        EXPECT_TRUE(LevelChangeController::instance()->ChangeChapterSceneByName(c.id, next));
        EXPECT_EQ(next, c.gender);
        // Just short of the 0.6 s delay nothing may have loaded; the wait below then allows up to
        // 0.75 s in all.
        StepSeconds(0.55f);
        EXPECT_TRUE(loads.empty());
        ASSERT_TRUE(StepUntilLoaded(c.id, 0.2f));
    }
}

TEST_F(ChapterLevelTest, AnUnknownChapterLogsAndLiftsTheFadeThatLedToIt) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    bool dark = false;
    // The screen is made fully dark first, as it is when a chapter change is reached through a
    // fade; 0.3 s is past the 0.2 s it takes.
    Root()->LightToDark(0.2f, [&] { dark = true; });
    StepSeconds(0.3f);
    ASSERT_TRUE(dark);
    loads.clear();
    int before = loadings;
    Gender next = Gender::boy;
    EXPECT_FALSE(LevelChangeController::instance()->ChangeChapterSceneByName("C7-S1-B", next));
    EXPECT_EQ(log.Count(LogType::Error, "girl没有C7-S1-B场景！检查关卡id"), 1);
    // No scene arrives to end the darkness, so the failed change has to bring the light back
    // itself.
    StepSeconds(1);
    EXPECT_FALSE(Root()->IsCameraFadeDark());
    EXPECT_EQ(loadings, before);
}

}  // namespace
}  // namespace kesh::test

namespace kesh::test {
namespace {

// Takes the light from the room's child named "Light". An unknown room gives nullptr, but the
// child and its component are not tested for, so a room asked for must have both.
Light2D* RoomLight(const std::string& room) {
    for (const Ptr<LevelPrefabObject>& r : ChapterLevel::CurrentChapterCtl()->levelData)
        if (r && r->gameObject()->name == room) return r->gameObject()->transform()->Find("Light")->gameObject()->GetComponent<Light2D>();
    return nullptr;
}

TEST_F(ChapterLevelTest, ARoomsLightsFollowItsFadeInAndOut) {
    StartGame();
    ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
    Visitor::Flow().Change<FlowMainGame>();
    ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1));
    StepSeconds(0.6f);
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    ASSERT_NE(chapter, nullptr);
    const LevelVO& y1909 = ChapterBoyCfg::Instance().GetData("C1-S1-B")->levelVO[1];
    ASSERT_TRUE(chapter->SetLevelToChange(y1909));
    // About halfway, both lights must be strictly between off and full: the rooms cross over
    // instead of one waiting for the other.
    StepSeconds(0.25f);
    EXPECT_GT(RoomLight("Level1909B")->intensity, 0.2f);
    EXPECT_LT(RoomLight("Level1909B")->intensity, 0.8f);
    EXPECT_GT(RoomLight("Level1908B")->intensity, 0.2f);
    EXPECT_LT(RoomLight("Level1908B")->intensity, 0.8f);
    StepSeconds(0.35f);
    EXPECT_NEAR(RoomLight("Level1909B")->intensity, 1, 1e-4);
    EXPECT_NEAR(RoomLight("Level1908B")->intensity, 0, 1e-4);
    EXPECT_FALSE(RoomLight("Level1908B")->gameObject()->activeInHierarchy());
}

// Like RoomLight, it searches the chapter's list and so finds hidden rooms too, but it returns the
// room's component, through which the tests reach the controller.
LevelPrefabObject* RoomObject(const std::string& room) {
    for (const Ptr<LevelPrefabObject>& r : ChapterLevel::CurrentChapterCtl()->levelData)
        if (r && r->gameObject()->name == room) return r.get();
    return nullptr;
}

// The fixture's chapter, loaded through the main game.
class ChapterRoomsTest : public ChapterLevelTest {
protected:
    // The tests of this class start with 1908 shown and a current chapter. If an assertion here
    // fails, the test body is not run, so the bodies may use the chapter without checking it.
    void SetUp() override {
        ChapterLevelTest::SetUp();
        StartGame();
        ASSERT_TRUE(StepUntilLoaded("LevelMenuScene", 3));
        Visitor::Flow().Change<FlowMainGame>();
        ASSERT_TRUE(StepUntilLoaded("C1-S1-B", 1));
        StepSeconds(0.6f);
        ASSERT_NE(ChapterLevel::CurrentChapterCtl(), nullptr);
    }
};

TEST_F(ChapterRoomsTest, GroupChangeDrivesVolumesSoundsAndLights) {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
    auto* oldVolume = GameObject::Create("OldVolume")->AddComponent<Volume>();
    // The volumes join the controllers' lists before the change starts, so the fade carries them
    // from its first frame.
    RoomObject("Level1909B")->controller->volumes.emplace_back(volume);
    RoomObject("Level1908B")->controller->volumes.emplace_back(oldVolume);
    ASSERT_TRUE(chapter->SetLevelToChange(ChapterBoyCfg::Instance().GetData("C1-S1-B")->levelVO[1]));
    StepSeconds(0.25f);
    EXPECT_GT(volume->weight, 0.2f);
    EXPECT_LT(volume->weight, 0.8f);
    // One weight rises as the other falls, so they add up to about 1 midway. The tolerance leaves
    // room for the two not moving in exact step.
    EXPECT_NEAR(volume->weight + oldVolume->weight, 1, 0.1f);
    StepSeconds(0.35f);
    EXPECT_NEAR(volume->weight, 1, 1e-4);
    EXPECT_NEAR(oldVolume->weight, 0, 1e-4);
    EXPECT_NEAR(RoomLight("Level1909B")->intensity, 1, 1e-4);

    // Set at once: the room's values all follow one number, the lights and volumes alone too.
    LevelContextController* room = RoomObject("Level1909B")->controller.get();
    room->SetFloat(0.3f);
    EXPECT_FLOAT_EQ(volume->weight, 0.3f);
    EXPECT_FLOAT_EQ(room->renderGroup->GroupAlpha(), 0.3f);
    // The narrower setter moves the lights and volumes to 0.6, while the pictures' alpha stays at
    // the 0.3 set above.
    room->SetLightColor(0.6f);
    EXPECT_FLOAT_EQ(volume->weight, 0.6f);
    EXPECT_FLOAT_EQ(RoomLight("Level1909B")->intensity, 0.6f);
    EXPECT_FLOAT_EQ(room->renderGroup->GroupAlpha(), 0.3f);
    DestroyImmediate(volume->gameObject());
    room->ChangeVolumeValue(1);  // a gone volume is passed over
}

TEST_F(ChapterRoomsTest, ARoomsTweenCurveShapesItsPicturesFadeButNotItsLights) {
    // 1910's curve is all the way up at a fifth of the time; 1908 leaves on the plain straight line.
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    ASSERT_TRUE(chapter->SetLevelToChange(ChapterBoyCfg::Instance().GetData("C1-S1-B")->levelVO[2]));
    StepSeconds(0.25f);
    // At 0.25 s the curve has long reached its top, so the pictures are at full alpha while the
    // lights, which ignore the curve, are still on their way.
    EXPECT_NEAR(RoomObject("Level1910B")->controller->renderGroup->GroupAlpha(), 1, 1e-4);
    EXPECT_GT(RoomLight("Level1910B")->intensity, 0.2f);
    EXPECT_LT(RoomLight("Level1910B")->intensity, 0.8f);
    EXPECT_GT(RoomObject("Level1908B")->controller->renderGroup->GroupAlpha(), 0.2f);
    EXPECT_LT(RoomObject("Level1908B")->controller->renderGroup->GroupAlpha(), 0.8f);
    StepSeconds(0.35f);
    EXPECT_NEAR(RoomLight("Level1910B")->intensity, 1, 1e-4);
    EXPECT_FALSE(RoomObject("Level1908B")->gameObject()->activeSelf());

    // A room read from content with the tween's alphas swapped fades out where others fade in.
    LevelContextController* room = RoomObject("Level1910B")->controller.get();
    // The swapped ends govern the lights too: pictures and lights both start from full after the
    // change above and end at 0.
    std::swap(room->tweenParam.fromValue, room->tweenParam.toValue);
    room->TweenFloat(false, nullptr);
    StepSeconds(0.6f);
    EXPECT_NEAR(room->renderGroup->GroupAlpha(), 0, 1e-4);
    EXPECT_NEAR(RoomLight("Level1910B")->intensity, 0, 1e-4);
}

TEST_F(ChapterRoomsTest, GlobalLightBlendsBetweenTheTwoRoomsMainLights) {
    ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl();
    GameObject* globalObject = GameObject::Create("Global");
    // Off while the light is added and assigned, so GlobalLightSingle wakes with its `globalLight`
    // already set.
    globalObject->SetActive(false);
    auto* single = globalObject->AddComponent<GlobalLightSingle>();
    auto* global = globalObject->AddComponent<Light2D>();
    single->globalLight = global;
    globalObject->SetActive(true);
    auto mainLight = [](const std::string& room, Color colour) {
        GameObject* go = GameObject::Create(room + "Main");
        go->SetActive(false);  // not woken: the light keeps its colour for the test
        auto* light = go->AddComponent<Light2D>();
        light->color = colour;
        auto* main = go->AddComponent<MainLight2D>();
        main->light2D = light;
        RoomObject(room)->mainLight = main;
    };
    // Pure red against pure blue, so the red and blue channels of the blend show each room's share
    // directly.
    mainLight("Level1908B", Color(1, 0, 0, 1));
    mainLight("Level1909B", Color(0, 0, 1, 1));
    struct Case {
        float lastDistance, nextDistance;
        Color expected;
    };
    // When the two distances add up to 1 and both are within the bounds, the weights add up to 1
    // as well: 0.3 and 0.7 give 5/6 red and 1/6 blue. At 0.1 and 0.9 the first weight is full and
    // the second is empty, so the first colour stands alone.
    const Case cases[] = {
        {0.5f, 0.5f, Color(0.5f, 0, 0.5f, 1)},
        {0.1f, 0.9f, Color(1, 0, 0, 1)},  // the next room too far: the last room's colour
        {0.9f, 0.1f, Color(0, 0, 1, 1)},
        {0.3f, 0.7f, Color(5.0f / 6, 0, 1.0f / 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastDistance << " / " << c.nextDistance);
        chapter->SetLevelsChange(std::pair{std::string("Level1908B"), c.lastDistance}, std::pair{std::string("Level1909B"), c.nextDistance});
        EXPECT_NEAR(global->color.r, c.expected.r, 1e-4);
        EXPECT_NEAR(global->color.b, c.expected.b, 1e-4);
        EXPECT_NEAR(global->color.a, 1, 1e-4);
    }
    // A room without a main light leaves the global light as it is.
    global->color = Color::white();
    chapter->SetLevelsChange(std::pair{std::string("Level1909B"), 0.5f}, std::pair{std::string("Level1910B"), 0.5f});
    EXPECT_EQ(global->color, Color::white());
}

}  // namespace
}  // namespace kesh::test

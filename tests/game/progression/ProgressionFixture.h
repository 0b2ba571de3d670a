/*
 * Base fixture for tests that play the game from its first scene into a chapter. SetUp clears
 * leftover static state and writes all content as JSON and CSV before any scene loads. StartGame
 * then loads the first scene and listens to the KeshManager's level events, which fill loads and
 * loadings, and StepUntilLoaded runs frames until a given level is the latest in loads. Tests call
 * StartGame themselves, so they can still change content or saves before it.
 */
#pragma once
// A headless engine on a small game: a first scene with the root object and the game's start,
// the health notice (1 s), a logo without a skeleton (it moves on at once), the menu scene and a
// chapter scene of three year rooms. Records the level loads; forgets every static of the game
// after each test.

#include <string>
#include <vector>

#include "framework/core/app/KeshManager.h"
#include "framework/core/app/StartFlow.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/GameController.h"
#include "game/progression/ProgressionServices.h"
#include "game/screens/GameModeScreens.h"
#include "game/world/levels/LevelChangeSeam.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/WorldServices.h"
#include "kits/service/Visitor.h"
#include "tests/framework/data/SaveFacadeFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class ProgressionTest : public EngineTest {
protected:
    // Half a second from transparent to opaque; the 1910 room's curve arrives in a fifth of it.
    static std::string RoomTween(int year) {
        // Curve times run from 0 to 1 over the duration, so the key at 0.2 means opaque after 0.1
        // s of the 0.5 s, and the last key holds the value there. The other years leave the field
        // out and keep the component's default curve.
        const std::string curve = year == 1910 ? R"(, "animationCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1},
            {"time": 1, "value": 1}]})"
                                               : "";
        return R"({"duration": 0.5, "fromValue": [1, 1, 1, 0], "toValue": [1, 1, 1, 1])" + curve + "}";
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Also run here, not just in TearDown, so the test starts without listeners or a start
        // flow left over from whatever ran before it in the process.
        Forget();
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {"menuView": "Menu"}})");
        WriteContent("Resources/KeshUISetting.json", R"({"type": "KeshUISetting", "fields": {}})");
        // The dark modal starts inactive, whereas the fade below is active but fully transparent
        // through its CanvasGroup alpha of 0.
        WriteContent("Resources/Prefabs/Dark.json", R"({"root": {"name": "Dark", "active": false, "rectTransform": {},
            "components": [{"type": "Image"}, {"type": "DarkModal"}]}})");
        WriteContent("Resources/Prefabs/Fade.json", R"({"root": {"name": "Fade", "rectTransform": {},
            "components": [{"type": "Image"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "CameraFade"}]}})");
        // Each ref points to an id in this same file: 2 and 3 are components on Root, while 6, 7
        // and 8 are its children that serve as scene layer, window layer and UI parent.
        // Renumbering one means changing both ends.
        WriteContent("Scenes/Start.json", R"({"objects": [
            {"name": "Start", "components": [{"type": "GameStart"}]},
            {"id": 1, "name": "Root", "rectTransform": {},
             "components": [{"type": "Canvas", "id": 2}, {"type": "CanvasScaler", "id": 3},
               {"type": "KeshManager", "fields": {"rootCanvas": {"ref": 2}, "canvasScaler": {"ref": 3}, "uiParent": {"ref": 8},
                  "darkPrefab": "Prefabs/Dark", "camreaFadePrefab": "Prefabs/Fade", "sceneLayer": {"ref": 6}, "windowLayer": {"ref": 7}}}],
             "children": [{"id": 6, "name": "Views", "rectTransform": {}}, {"id": 7, "name": "Windows", "rectTransform": {}},
                          {"id": 8, "name": "UI", "rectTransform": {}}]}]})");
        WriteContent("Scenes/LevelHealth.json",
                     R"({"objects": [{"name": "Health", "components": [{"type": "Health_Quillane", "fields": {"duration": 1}}]}]})");
        WriteContent("Scenes/LevelLogo.json", R"({"objects": [{"name": "Logo", "components": [{"type": "Logo_Quillane"}]}]})");
        WriteContent("Scenes/LevelMenuScene.json", R"({"objects": [{"name": "Menu"}]})");
        // A row packs its rooms into one cell, with semicolons between rooms and # between their
        // parts. The third part is the name of a room object in the chapter scene built below, so
        // the two must change together.
        WriteContent("Resources/Config/ChapterB.csv",
                     "id,levelVO\n"
                     "C1-S1-B,1908#a#Level1908B#1;1909#b#Level1909B#1;1910#c#Level1910B#0\n");
        WriteContent("Resources/Config/ChapterG.csv",
                     "id,levelVO\n"
                     "C1-S1-G,1908#a#Level1908G#1\n");
        std::string rooms, refs;
        for (int year : {1908, 1909, 1910}) {
            // Ids are built as text: 1908 gives 19080 for the room's LevelPrefabObject, and one
            // more digit gives its parts, 190801 for the controller, 190802 and 190803 for the two
            // groups, 190804 for the picture and 190805 for the light. Since the year leads, rooms
            // never share an id.
            std::string y = std::to_string(year), id = std::to_string(year * 10);
            if (!refs.empty()) {
                rooms += ",";
                refs += ",";
            }
            // Collects the LevelPrefabObject ids in year order; the chapter's levelData lists the
            // rooms in that same order.
            refs += R"({"ref": )" + id + "}";
            // Each room: a picture in its render group and a light in its light group.
            rooms += R"({"name": "Level)" + y + R"(B", "components": [
                {"type": "LevelPrefabObject", "id": )" +
                     id + R"(, "fields": {"controller": {"ref": )" + id + R"(1}}},
                {"type": "KeshRendererGroup", "id": )" +
                     id + R"(2, "fields": {"rendererList": [{"ref": )" + id + R"(4}]}},
                {"type": "Light2DGroup", "id": )" +
                     id + R"(3, "fields": {"light2DList": [{"ref": )" + id + R"(5}]}},
                {"type": "LevelContextController", "id": )" +
                     id + R"(1, "fields": {"tweenParam": )" + RoomTween(year) + R"(,
                   "renderGroup": {"ref": )" +
                     id + R"(2}, "light2DGroup": {"ref": )" + id + R"(3}}}],
              "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "id": )" +
                     id + R"(4}]},
                           {"name": "Light", "components": [{"type": "Light2D", "id": )" +
                     id + R"(5, "fields": {"intensity": 1}}]}]})";
        }
        // The chapter object comes first and refers forward to rooms that follow it in the file as
        // its siblings, not its children.
        WriteContent("Scenes/LevelC1-S1-B.json", R"({"objects": [{"name": "Chapter", "components": [
            {"type": "ChapterLevel", "fields": {"gender": "boy", "levelData": [)" +
                                                     refs + R"(]}}]}, )" + rooms + "]}");
    }

    void TearDown() override {
        // Clears the game's listeners while the engine is still up, the reverse of the order in
        // SetUp.
        Forget();
        EngineTest::TearDown();
    }

    // Loads the first scene and starts recording level loads.
    void StartGame() {
        // A failed ASSERT leaves StartGame only; the calling test carries on, with nothing being
        // recorded.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
        // Added after the first scene is in, so events raised during that call are not recorded.
        // The lambdas capture this fixture and may run only while it lives.
        KeshManager::On_LevelLoadedHandle().Add(
            Delegate<void(std::string)>(this, "loads", [this](const std::string& level) { loads.push_back(level); }));
        KeshManager::On_LevelLoadingHandle().Add(Delegate<void(std::string)>(this, "loading", [this](const std::string&) { ++loadings; }));
    }

    // Runs until the level has loaded or `seconds` have passed; false when it did not load.
    bool StepUntilLoaded(const std::string& level, float seconds) {
        // Each Step counts as 1/60 s, so one second allows about 60 frames. The test comes before
        // the Step, so a level that is already the latest costs no frame.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            // Only the newest entry counts: a level that loaded and was then replaced does not
            // match. An old entry that is still the newest matches at once, so clear loads before
            // waiting for the same level a second time.
            if (!loads.empty() && loads.back() == level) return true;
            Step();
        }
        // Looks once more because the last Step of the loop may be the one that finished the load.
        return !loads.empty() && loads.back() == level;
    }

    static KeshManager* Root() { return KeshManager::Current(); }

    std::vector<std::string> loads;
    // Counts loads that began, whereas loads names those that finished; comparing them shows
    // whether a load was started and is still under way.
    int loadings = 0;

private:
    void Forget() {
        // Removes the installed start flow; the two calls below drop the listeners of both event
        // centres, so no delegate of an ended test is called in the next one.
        StartFlow::Install(nullptr);
        GameEventCenter::Event().RemoveAllEvent();
        KeshEventCenter::RemoveAllEvent();
    }
};

}  // namespace kesh::test

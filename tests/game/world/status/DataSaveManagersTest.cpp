#include "game/world/status/DataSaveManagers.h"

#include <utility>

#include "engine/render/Light2D.h"
#include "framework/data/SaveDataManager.h"
#include "tests/game/world/WorldFixture.h"

namespace kesh::test {
namespace {

class DataSaveManagersTest : public WorldTest {
protected:
    // Saves the working store and clears every dirty flag.
    void Save() { Keshgame::SaveDataManager::Default().SaveDataNow(); }
};

// The queue and the texts never mark themselves dirty: their changes reach the file with the next
// save that another change asks for.
TEST_F(DataSaveManagersTest, PropQueueKeepsArrivalOrderAndRidesOnTheNextSave) {
    auto& queue = PropToGetSaveManager::Instance();
    queue.Add("key");
    queue.Add("");
    queue.Add("rope");
    queue.Add("key");
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_FALSE(queue.IsDirty());
    StepSeconds(5);
    EXPECT_EQ(WorkingEntry("PropToGet"), nullptr);  // no autosave for the queue alone

    GlobalSaveData::Instance().Set("other", "1");
    StepSeconds(5);
    EXPECT_EQ(WorkingEntry("PropToGet"), nlohmann::json({{"_data", {"key", "rope"}}}));

    EXPECT_EQ(queue.DeQueue(), "key");
    EXPECT_FALSE(queue.IsDirty());
    Save();
    EXPECT_EQ(WorkingEntry("PropToGet"), nlohmann::json({{"_data", {"rope"}}}));
    EXPECT_EQ(queue.DeQueue(), "rope");
    EXPECT_EQ(queue.DeQueue(), "");
    EXPECT_FALSE(queue.IsDirty());
}

TEST_F(DataSaveManagersTest, TextsAreStoredWithoutMarkingTheManagerDirty) {
    auto& texts = TmpTextManager::Instance();
    EXPECT_EQ(texts.LoadText("t1", "none"), "none");
    texts.SaveText("t1", "hello");
    EXPECT_FALSE(texts.IsDirty());
    EXPECT_EQ(texts.LoadText("t1", "none"), "hello");
    Save();
    texts.SaveText("t1", "hello");
    EXPECT_FALSE(texts.IsDirty());
    EXPECT_EQ(WorkingEntry("TmpTextManager"), nlohmann::json({{"textDict", {{"t1", "hello"}}}}));
}

TEST_F(DataSaveManagersTest, LightsAreSavedAsEightBitChannels) {
    GameObject* go = GameObject::Create("Sun");
    auto* light = go->AddComponent<Light2D>();
    light->intensity = 0.75f;
    light->color = Color(1.5f, 0.5f, -1.0f, 2.5f / 255.0f);
    auto& lights = Light2DSaveManager::Instance();
    EXPECT_EQ(lights.LoadLight2D("Room", "Sun", std::as_const(*light)).Intensity, 0.75f);  // none stored: the light's own
    lights.SaveLight2D("Room", "Sun", *light);
    EXPECT_TRUE(lights.IsDirty());
    Save();
    // 0.5 * 255 = 127.5 and 2.5 go to the even neighbour.
    EXPECT_EQ(WorkingEntry("Light2DSaveManager"),
              nlohmann::json::parse(R"({"lightDict":{"RoomSun":{"Intensity":0.75,"lightColor":{"r":255,"g":128,"b":0,"a":2}}}})"));

    light->intensity = 0;
    light->color = Color(0, 0, 0, 0);
    lights.LoadLight2D("Room", "Sun", *light);
    EXPECT_EQ(light->intensity, 0.75f);
    EXPECT_FLOAT_EQ(light->color.g, 128 / 255.0f);
    lights.LoadLight2D("Room", "Moon", *light);  // none stored: unchanged
    EXPECT_EQ(light->intensity, 0.75f);
}

TEST_F(DataSaveManagersTest, GlobalDataIsReadOnceAndWrittenAsAPlainObject) {
    auto& global = GlobalSaveData::Instance();
    EXPECT_EQ(global.Get("missing"), "");
    global.Set("a", "1");
    EXPECT_TRUE(global.IsDirty());
    Save();
    EXPECT_EQ(WorkingEntry("Global_Savedata"), nlohmann::json({{"a", "1"}}));
    Keshgame::SaveDataManager::Default().ForceLoadData(R"({"Global_Savedata":"{\"a\":\"2\"}"})");
    EXPECT_EQ(global.Get("a"), "1");  // later loads keep the dictionary in memory
}

}  // namespace
}  // namespace kesh::test

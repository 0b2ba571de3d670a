#pragma once
// A headless engine on small game tables, logged in on an empty working save file in the test's
// data folder, with the stores, the world's singletons and both event buses cleared after each
// test.

#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/world/status/GameStatusCfg.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/status/StatusSaveManagers.h"
#include "game/world/tables/ChapterCfg.h"
#include "game/world/tables/DiaryCfg.h"
#include "game/world/tables/ItemCfg.h"
#include "game/world/tables/MiniGameCfg.h"
#include "game/world/tables/SurveyCfg.h"
#include "game/world/WorldServices.h"
#include "game/progression/ProgressionServices.h"
#include "game/screens/GameModeScreens.h"
#include "tests/framework/data/SaveFacadeFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class WorldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Resources/Config/gameStatus.csv",
                     "id,text,statusArr\n"
                     "door,the door,Open#Broken\n"
                     "lamp,the lamp,\n");
        WriteContent("Resources/Config/diary.csv",
                     "id,statusArr\n"
                     "1908B-1,Torn##Mended\n"
                     "1908B-2,\n"
                     "1909G-1,\n");
        WriteContent("Resources/Config/minigame.csv",
                     "id,prefab,note,statusArr\n"
                     "7,1,clock puzzle,Half#Whole\n"
                     "8,FALSE,tiles,\n"
                     "A_B_C_2,1,four parts,\n"
                     "A__,0,empty parts,\n"
                     "A_B,1,two parts,\n");
        WriteContent("Resources/Config/survey.csv",
                     "id,textID,picID,prefab,note\n"
                     "well,w1;;w2;,well.png,true,the well\n"
                     "tree,,,0,\n");
        WriteContent("Resources/Config/item.csv",
                     "id,textID,note,combineIds,combinedItemId\n"
                     "key,t_key,iron key,rope#hook,grapple\n"
                     "rope,t_rope,,,\n");
        // The framework settings the login reads, all at their defaults.
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {}})");
        BindGameModeOnly();
        ASSERT_EQ(Login(), "");
    }

    // The room sees the game mode and its screens, as the game binds them at the start of a run;
    // the other services stay unbound until a test binds its own.
    static void BindGameModeOnly() {
        WorldServices::Run() = {};
        BindGameModeGate();
        BindGameModeScreens();
    }

    // Logs in through the game's login; the failure reason, empty on success.
    std::string Login() {
        std::string reason = "<no report>";
        SaveDataStarter::CheckLoginFlow([&] { reason.clear(); }, [&](const std::string& r) { reason = r; });
        return reason;
    }

    // A fresh run: everything forgotten, the save folder removed, logged in again.
    void ResetWorld() {
        ForgetWorld();
        std::filesystem::remove_all(data.path() / "savedatas");
        ASSERT_EQ(Login(), "");
    }

    // Forgets every store, table, manager and binding and empties both buses: a new run.
    void ForgetWorld() {
        Restart();
        BindGameModeOnly();
    }

    // The working save file as written.
    std::string ReadWorkingFile() const {
        std::ifstream in(data.path() / "savedatas" / "savedata.sav", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // One entry of the working save file, parsed; null when absent.
    nlohmann::json WorkingEntry(const std::string& key) const {
        nlohmann::json file = nlohmann::json::parse(ReadWorkingFile(), nullptr, false);
        if (!file.is_object() || !file.contains(key)) return nullptr;
        return nlohmann::json::parse(file[key].get<std::string>());
    }

    // A parameterless handler owned by the test, counting its calls into `count`.
    EventHandle<> Counter(int& count, std::string_view key = "count") {
        return EventHandle<>(this, key, [&count] { ++count; });
    }
};

}  // namespace kesh::test

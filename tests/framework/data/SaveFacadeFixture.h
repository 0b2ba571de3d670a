#pragma once
// Fixture of the save facade tests: a temporary data folder, the facades reset around each test,
// and a login helper.

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/data/LoginFlow.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"
#include "framework/data/SerializeManager.h"
#include "tests/support/EngineFixture.h"

namespace savefacade {

namespace fs = std::filesystem;

class SaveFacadeTest : public kesh::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        kesh::PreferenceStore::DeleteAll();
    }

    // The framework settings asset with these login switches.
    void UseLoginSettings(bool slots, const std::string& userId = "") {
        WriteContent("Resources/KeshSetting.json", R"({"type": "KeshSetting", "fields": {}})");
        kesh::KeshSetting* setting = kesh::KeshSetting::Instance();
        ASSERT_NE(setting, nullptr);
        setting->isEnableSlot = slots;
        setting->gameSetting.defaultUserId = userId;
    }
    // Logs in with the default flow; returns the failure reason, empty on success.
    std::string Login(bool slots, const std::string& userId = "") {
        UseLoginSettings(slots, userId);
        std::string reason = "<no report>";
        Keshgame::LoginFlow::CreateLoginFlow()->StartLogin([&] { reason.clear(); }, [&](const std::string& r) { reason = r; });
        return reason;
    }
    fs::path SaveFolder() const { return data.path() / "savedatas"; }
    std::string ReadSave(const std::string& file) const {
        std::ifstream in(SaveFolder() / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    nlohmann::json ReadSaveJson(const std::string& file) const { return nlohmann::json::parse(ReadSave(file)); }
    void WriteSave(const std::string& file, const std::string& text) const { data.Write("savedatas/" + file, text); }
};

}  // namespace savefacade

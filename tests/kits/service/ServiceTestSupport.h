#pragma once
// A fake back end on 127.0.0.1 with the service address pointing at it, and the helpers the
// service kit's tests share.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SecretStore.h"
#include "tests/support/EngineFixture.h"
#include "tools/servicefake/ServiceFake.h"

namespace kesh::test {

class ServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fake.ServeAccountRoutes();
        ASSERT_TRUE(fake.Start());
        WriteContent("Resources/ServiceConfig.json",
                     nlohmann::json{{"type", "ServiceConfig"}, {"fields", {{"url", fake.Url("/api")}}}}.dump());
        WriteContent("Resources/ServiceFormatConfig.json", R"({"type": "ServiceFormatConfig", "fields": {}})");
        WriteExtraContent();
        UseContent(content.path());
    }
    void TearDown() override {
        fake.Stop();
        EngineTest::TearDown();
    }
    // Content of a test's own, written before the engine boots on it.
    virtual void WriteExtraContent() {}

    template <class F>
    void RunUntil(F done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }
    void Settle() {
        RunUntil([] { return HttpClient::PendingCount() == 0; });
        Step(2);
    }

    // The whole text of a file of the data folder ("" when missing).
    static std::string DataFile(const std::string& path) {
        std::ifstream file(path);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    // Every place a value could be kept on disk: the preference file (saved first) and the secret file.
    static bool StoredAnywhere(const std::string& value) {
        PreferenceStore::Save();
        return DataFile(PreferenceStore::FilePath()).find(value) != std::string::npos ||
               DataFile(SecretStore::FilePath()).find(value) != std::string::npos ||
               PreferenceStore::GetString("AccountSystem_AccountSystem_password") == value;
    }

    // Whether any file under the data folder (saves, their backups, preferences) holds `value`.
    static bool InDataFolder(const std::string& value) {
        PreferenceStore::Save();
        std::error_code ec;
        for (auto& entry : std::filesystem::recursive_directory_iterator(FileSystem::PersistentPath(), ec))
            if (entry.is_regular_file() && DataFile(entry.path().string()).find(value) != std::string::npos) return true;
        return false;
    }

    std::vector<fake::ServiceFake::Received> RequestsTo(const std::string& method) const {
        std::vector<fake::ServiceFake::Received> out;
        for (auto& r : fake.Requests())
            if (r.path == "/api/pellan/" + method) out.push_back(r);
        return out;
    }

    fake::ServiceFake fake;
};

}  // namespace kesh::test

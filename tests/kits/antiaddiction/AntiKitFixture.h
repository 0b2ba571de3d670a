#pragma once
// The anti-addiction kit under test: the shipped kit templates, a settings asset pointing at the
// back end's stand-in on 127.0.0.1, an in-memory store and a quit hook that only counts.

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/HttpClient.h"
#include "kits/antiaddiction/AddictionWarningWindow.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSaveSystem.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tools/servicefake/ServiceFake.h"

namespace kesh::test {

// A loopback port with no listener: connection refused.
inline int DeadPort() { return LoopbackServer::DeadPort(); }

class AntiKitTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* file : {"AntiCanvas.json", "AntiDarkModal.json", "AntiMessageBoard.json", "AntiTimeUI.json",
                                 "Windows/AntiAddictionWarningWindow.json"})
            CopyKitFile(file);
        ASSERT_TRUE(fake.Start());
        WriteSetting("KeshTest", fake.Url(fake::ServiceFake::AntiSettingPath));
        store = std::make_shared<AntiDictionarySaveFile>();
        AntiSaveSystem::SetCustomSaveFile(store);
        AddictionWarningWindow::quitHook() = [this] { ++quits; };
    }
    void TearDown() override {
        AntiAddictionSystem::localClock() = nullptr;
        AddictionWarningWindow::quitHook() = nullptr;
        AntiSaveSystem::SetCustomSaveFile(nullptr);
        fake.Stop();
        EngineTest::TearDown();
    }

    // Copies one of the shipped kit files (below content/Resources) into the test's content.
    void CopyKitFile(const std::string& file) {
        std::ifstream in(SourceDir() / "content/Resources" / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << file;
        WriteContent("Resources/" + file, text.str());
    }

    // The kit's wall clock stands at noon on 2026-06-10 until the test ends.
    static void ClockAtNoon() {
        AntiAddictionSystem::localClock() = [] {
            std::tm t{};
            t.tm_year = 2026 - 1900;
            t.tm_mon = 5;
            t.tm_mday = 10;
            t.tm_hour = 12;
            return t;
        };
    }

    // The kit initialised with today's rule chosen.
    AntiAddictionSystem* Running() {
        AntiAddictionSystem* system = AntiAddictionSystem::Instance();
        EXPECT_TRUE(InitAndWait(system));
        system->timeLimitData = AntiAddictionSystem::GetTimeLimitData(AntiSetting::timeLimitSetting(), 0);
        return system;
    }

    void WriteSetting(const std::string& projectName, const std::string& url) {
        nlohmann::json fields = {{"projectName", projectName}, {"isAntiDataUrl", url}};
        WriteContent("Resources/AntiSetting.json", nlohmann::json{{"type", "AntiSetting"}, {"fields", fields}}.dump());
    }

    // Runs frames until `done` holds, waiting on the client (not on a clock) between frames.
    template <class F>
    void RunUntil(F done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            HttpClient::WaitForCompletion(0.05f);
            Step();
        }
    }

    // The kit initialised and its download finished; whether it installed the document.
    bool InitAndWait(AntiAddictionSystem* system) {
        int finished = 0;
        AntiAddictionSystem::OnLoadDataFinishHandle().Add(Delegate<void()>(this, "wait", [&finished] { ++finished; }));
        system->InitSystem(nullptr, "", nullptr);
        RunUntil([&] { return finished > 0; });
        AntiAddictionSystem::OnLoadDataFinishHandle().Remove(Delegate<void()>(this, "wait", [] {}));
        return system->settingData != nullptr;
    }

    static AddictionWarningWindow* Warning() {
        return dynamic_cast<AddictionWarningWindow*>(AntiGUIControl::GetWindow(AddictionWarningWindow::ScreenName));
    }
    static bool WarningShown() { return AntiGUIControl::IsWindowShow(AddictionWarningWindow::ScreenName); }
    static std::string WarningText() {
        AddictionWarningWindow* w = Warning();
        return w && w->contentText ? w->contentText->text : std::string("<none>");
    }

    fake::ServiceFake fake;
    std::shared_ptr<AntiDictionarySaveFile> store;
    int quits = 0;
};

}  // namespace kesh::test

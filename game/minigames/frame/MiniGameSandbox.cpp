/*
 * Drives one mini-game from login to close without a room around it. Waking installs a start flow
 * whose successful login calls Open through the run's shared data; Open shows the window, and
 * Update then polls the window's status forms. When the count is complete, two delayed calls
 * follow one another: the unlock announcement, then the close. The two private flags make the
 * opening and the announcement happen once per sandbox object.
 */
#include "game/minigames/frame/MiniGameSandbox.h"

#include <filesystem>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/StartFlow.h"
#include "framework/core/levels/ILevelManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/machines/SetStatusForm.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/SaveDataStarter.h"
#include "game/world/status/StatusSaveManagers.h"
#include "game/world/tables/MiniGameCfg.h"

namespace kesh {

namespace {

constexpr const char* windowName = "MiniGame";

// Looks the sandbox up at the moment the login answers, and does nothing if none is current by
// then.
void OpenOnLogin() {
    if (MiniGameSandbox* sandbox = MiniGameSandbox::Run().current.get()) sandbox->Open();
}

}  // namespace

void MiniGameSandbox::ForgetSaves(const std::string& dataFolder) {
    std::error_code ec;
    // The error code overload does not throw, so a first run without the folder goes on as usual.
    std::filesystem::remove_all(std::filesystem::path(dataFolder) / "savedatas", ec);
}

void MiniGameSandbox::OnAwake() {
    BaseObject::OnAwake();
    Run().current = Ptr<MiniGameSandbox>(this);
    StartFlow::Install([] {
        KeshManager::SetLevelManager(std::make_shared<QuillaneLevelManager>());
        SaveDataStarter::CheckLoginFlow(&OpenOnLogin, [](const std::string& reason) {
            Debug::LogError("MiniGameSandbox: the login failed: " + reason);
            Application::Quit(1);
        });
    });
}

void MiniGameSandbox::Open() {
    if (opened) return;
    opened = true;
    const std::string& id = RequestedId();
    std::string why = "no mini-game id (run with --minigame ID)";
    // An empty id short-circuits past CheckId, which keeps the preset reason for the log.
    if (id.empty() || !MiniGameCfg::CheckId(id, &why)) {
        Debug::LogError("MiniGameSandbox: cannot open '" + id + "': " + why);
        Application::Quit(1);
        return;
    }
    Debug::Log("MiniGameSandbox: opening " + id);
    // The texts of the game, in the language the login flow would set.
    if (!LocalizationManager::IsInit()) LocalizationManager::Init(LocalizationManager::DefaultLanguage(), LanguageId::None, LanguageId::English);
    VellicorKeshManager::ShowMiniGameWindow(id, nullptr, false, true);
}

MiniGameSandbox::Progress MiniGameSandbox::SolvedProgress() {
    Progress progress;
    if (!GUIControl::IsWindowShow(windowName)) return progress;
    KeshWindow* window = GUIControl::GetWindow(windowName);
    if (!window) return progress;
    for (SetStatusForm* form : window->gameObject()->GetComponentsInChildren<SetStatusForm>(true))
        for (const StatusParam& param : form->statusParam) {
            // A status listed by two forms counts twice in both numbers, so comparing held with
            // total still works.
            ++progress.total;
            if (GameStatusExtension::TypeToBool(param)) ++progress.held;
        }
    return progress;
}

void MiniGameSandbox::Update() {
    if (!opened) return;
    const std::string& id = RequestedId();
    // Written before the window check, so it can still show the 2 that the close records.
    if (windowLabel) windowLabel->SetText("MiniGameWindow " + std::to_string(MiniGameStatusSaveManager::Instance().GetStatus("MiniGameWindow" + id)));
    // Once the window has closed the label keeps the last count.
    if (!GUIControl::IsWindowShow(windowName)) return;
    const Progress progress = SolvedProgress();
    if (solvedLabel) solvedLabel->SetText("solved " + std::to_string(progress.held) + "/" + std::to_string(progress.total));
    // A total of 0 must not count as solved, or a window without listed statuses would be
    // announced at once. With three statuses, 2/3 keeps waiting and 3/3 goes on.
    if (announced || progress.total == 0 || progress.held < progress.total) return;
    announced = true;
    Invoke("AnnounceUnlock", unlockDelay);
}

void MiniGameSandbox::AnnounceUnlock() {
    PostEvent("OnMiniGameUnlock", propItemId);
    // Counted from the announcement: with the default delays the close comes about 3.3 seconds
    // after the full count is seen.
    Invoke("CloseGameWindow", closeDelay);
}

void MiniGameSandbox::CloseGameWindow() {
    if (GUIControl::IsWindowShow(windowName)) GUIControl::CloseWindow(windowName);
}

}  // namespace kesh

KESH_TYPE(kesh::MiniGameSandbox) {
    KESH_FIELDS(kesh::MiniGameSandbox, propItemId, unlockDelay, closeDelay, windowLabel, solvedLabel);
    t.Method("AnnounceUnlock", &kesh::MiniGameSandbox::AnnounceUnlock).Method("CloseGameWindow", &kesh::MiniGameSandbox::CloseGameWindow);
}

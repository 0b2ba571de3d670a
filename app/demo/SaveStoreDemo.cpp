/*
 * Adds one to a launch counter in a save store. Start uses the login's store when a login has
 * succeeded; otherwise it opens a file store, and the counting waits for the load callback.
 * `store` stays null on the first path.
 */
#include "app/demo/SaveStoreDemo.h"

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "framework/data/LoginFlow.h"
#include "framework/data/SaveDataManager.h"

namespace kesh::demo {

void SaveStoreDemo::Start() {
    // The working store of the run's login when there was one, else a store of its own.
    if (Keshgame::BaseLoginFlow* login = Keshgame::LoginFlow::CurrentLoginFlow(); login && login->IsSuccess()) {
        Keshgame::BaseSaveData& working = Keshgame::SaveDataManager::Default();
        // A store without the key counts from 0, so its first launch is 1.
        int launches = working.GetInt("DemoLaunches", 0) + 1;
        working.SetInt("DemoLaunches", launches);
        Debug::Log("save demo: launch " + std::to_string(launches) + " in the login's working store");
        return;
    }
    // Held in a member because the load callback uses it through `this`.
    store = std::make_unique<Keshgame::SaveDataForFile>("", Application::persistentDataPath(), "savedata", nullptr);
    store->LoadData(
        [this](const std::string&) {
            int launches = store->GetInt("DemoLaunches", 0) + 1;
            store->SetInt("DemoLaunches", launches);
            Debug::Log("save demo: launch " + std::to_string(launches) + ", written to " + store->GetFilePath(""));
        },
        [](const std::string&, const std::string& reason) { Debug::LogError("save demo: " + reason); });
}

void SaveStoreDemo::OnDestroy() {
    // Disposes only a store opened here; the login's working store is left to its owner.
    if (store) store->Dispose();
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::SaveStoreDemo) {}

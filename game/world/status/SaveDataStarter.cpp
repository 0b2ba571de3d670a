/*
 * Ties the login to the game's save managers. A successful login registers SaveDataListener on the
 * working store, and the listener then brings in the managers as its children. The run's flag says
 * whether this class still counts the framework's flow as its own, so clearing the flag forgets
 * the flow without destroying it. SaveDataGetter works on the same store directly.
 */
#include "game/world/status/SaveDataStarter.h"

#include "engine/core/Debug.h"
#include "framework/core/display/TypewriterSpineUtility.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/LoginFlow.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/StatusSaveManagers.h"
#include "game/world/WorldServices.h"

namespace kesh {

SaveDataStarter::StatusServicesRun::StatusServicesRun() {
    // The manager is looked up when the check is called, not when it is installed.
    TypewriterSpineUtility::IsStatusDone() = [](const std::string& id) { return GameStatusSaveManager::Instance().IsStatusDone(id); };
}

// The order of these calls is the order in which the managers are reached, so moving a line
// changes which of them loads first.
void SaveDataStarter::SaveDataListener::OnInitHandle() {
    SubSaveData::OnInitHandle();
    CreateChildren(&GameStatusSaveManager::Instance());
    CreateChildren(&DiarySaveManager::Instance());
    CreateChildren(&SurveySaveManager::Instance());
    CreateChildren(&Light2DSaveManager::Instance());
    CreateChildren(&TmpTextManager::Instance());
    CreateChildren(&WindowsLevelManager::Instance());
    CreateChildren(&SpineSaveManager::Instance());
    CreateChildren(&PropItemSaveManager::Instance());
    CreateChildren(&DiaryStatusSaveManager::Instance());
    CreateChildren(&MiniGameStatusSaveManager::Instance());
    CreateChildren(&ObjectSaveManager::Instance());
    CreateChildren(&HintEffectSaveManager::Instance());
    CreateChildren(&GlobalSaveData::Instance());
    CreateChildren(&PropToGetSaveManager::Instance());
}

// The window and component caches are emptied after the base class has handled the deletion.
void SaveDataStarter::SaveDataListener::OnDataDeletedHandle() {
    SubSaveData::OnDataDeletedHandle();
    GUIControl::CleanWindowCache();
    GUIControl::CleanComponentCache();
}

// A flow that is held but has not succeeded is started again, so a call after a failed login
// retries on the same flow while the framework keeps it.
Keshgame::BaseLoginFlow* SaveDataStarter::CheckLoginFlow(Keshgame::BaseLoginFlow::SuccessHandle successHandle,
                                                         Keshgame::BaseLoginFlow::FailHandle failHandle) {
    Keshgame::BaseLoginFlow* loginFlow = LoginFlow();
    if (!loginFlow) {
        loginFlow = Keshgame::LoginFlow::CreateLoginFlow();
        Run().holdsFlow = true;
    }
    if (loginFlow->IsSuccess()) return loginFlow;
    loginFlow->StartLogin(
        [successHandle = std::move(successHandle)] {
            // Registered before the caller's handler runs, so that handler can already read the
            // managers' data.
            Keshgame::SaveDataManager::Default().RegisterSubData(&SaveDataListener::Instance());
            if (successHandle) successHandle();
        },
        std::move(failHandle));
    return loginFlow;
}

// Both conditions count: a flow the framework holds is not returned while the flag is down, and a
// raised flag gives null once the framework has dropped its flow.
Keshgame::BaseLoginFlow* SaveDataStarter::LoginFlow() { return Run().holdsFlow ? Keshgame::LoginFlow::CurrentLoginFlow() : nullptr; }

void SaveDataStarter::Text() {
    IRichText* rich = WorldServices::RichText();
    // Without a rich text service the raw text is printed.
    Debug::Log(rich ? rich->TextTransRich(context) : context);
}

bool SaveDataGetter::HasSaveData() {
    auto& store = Keshgame::SaveDataManager::Default();
    return store.HasKey(saveKey) && store.GetBool(saveKey, false);
}

void SaveDataGetter::DeleteSaveData() {
    auto& store = Keshgame::SaveDataManager::Default();
    store.DeleteAll();
    // Comes after the deletion so that the emptied store is what gets saved.
    store.SaveDataNow();
}

}  // namespace kesh

KESH_TYPE(kesh::SaveDataStarter) {
    KESH_FIELDS(kesh::SaveDataStarter, context);
    t.Method("Text", &kesh::SaveDataStarter::Text);
}

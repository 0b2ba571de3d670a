#include "framework/data/SaveDataManager.h"

#include "engine/scene/Application.h"
#include "framework/data/SaveDataForPlayerPres.h"
#include "framework/data/SerializeManager.h"

namespace Keshgame {

BaseSaveData& SaveDataManager::OrPlaceholder(std::shared_ptr<BaseSaveData>& slot) {
    // The placeholder is not attached to the role's dispatcher.
    if (!slot) slot = std::make_shared<SaveDataForPlayerPres>("", nullptr);
    return *slot;
}

BaseSaveData& SaveDataManager::Default() { return OrPlaceholder(S().m_defalut); }
BaseSaveData& SaveDataManager::Local() { return OrPlaceholder(S().m_local); }
BaseSaveData& SaveDataManager::Global() { return S().m_global ? *S().m_global : Default(); }

std::shared_ptr<BaseSaveData> SaveDataManager::DefaultPtr() {
    Default();
    return S().m_defalut;
}

std::shared_ptr<BaseSaveData> SaveDataManager::GlobalPtr() { return S().m_global ? S().m_global : DefaultPtr(); }

bool SaveDataManager::Install(std::shared_ptr<BaseSaveData>& slot, std::shared_ptr<BaseSaveData> store, SaveEventDispatcher& event) {
    if (slot == store) return false;
    std::shared_ptr<BaseSaveData> previous = std::move(slot);
    slot = std::move(store);
    event.Internal_Register(slot.get());
    if (previous) previous->Dispose();
    return true;
}

// The player settings live in Global, which answers with Default when it has no store of its own:
// cached settings read from a store that is replaced would outlive it (volumes read from the
// placeholder before login would hide the saved ones for the whole run).
void SaveDataManager::SetDefault(std::shared_ptr<BaseSaveData> store) {
    if (Install(S().m_defalut, std::move(store), defaultEvent()) && !S().m_global) SerializeManager::CleanCache();
}
void SaveDataManager::SetLocal(std::shared_ptr<BaseSaveData> store) { Install(S().m_local, std::move(store), localEvent()); }
void SaveDataManager::SetGlobal(std::shared_ptr<BaseSaveData> store) {
    if (Install(S().m_global, std::move(store), globalEvent())) SerializeManager::CleanCache();
}

std::string SaveDataManager::DefaultSaveFolderPath() { return kesh::Application::persistentDataPath(); }

}  // namespace Keshgame

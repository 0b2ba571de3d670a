/*
 * Passes reads and writes straight to PreferenceStore and holds no values of its own, so instances
 * share the same keys whatever their user id. A write or key deletion changes the store first and
 * then calls AutoSave; OnSaveDataHandle is the step that flushes with PreferenceStore::Save and
 * reports success. Loading reads nothing and just reports success.
 */
#include "framework/data/SaveDataForPlayerPres.h"

#include "engine/core/Debug.h"
#include "engine/platform/PreferenceStore.h"

using kesh::PreferenceStore;

namespace Keshgame {

SaveDataForPlayerPres::SaveDataForPlayerPres(std::string userId, std::shared_ptr<BaseSaveSetting> setting)
    : BaseAutoSaveData(std::move(userId), std::move(setting)) {
    // Runs in this body, where virtual calls already reach this class's overrides; from the base
    // constructor they would not.
    Internal_Construct();
}

void SaveDataForPlayerPres::OnInitHandle() {
    BaseAutoSaveData::OnInitHandle();
    // The values already sit in PreferenceStore, so there is nothing to parse and loading ends at
    // once with empty text.
    LoadDataSuccess("", "");
}

void SaveDataForPlayerPres::SetData(const std::string& key, const std::string& value) {
    PreferenceStore::SetString(key, value);
    AutoSave();
}
void SaveDataForPlayerPres::SetData(const std::string& key, float value) {
    PreferenceStore::SetFloat(key, value);
    AutoSave();
}
void SaveDataForPlayerPres::SetData(const std::string& key, int value) {
    PreferenceStore::SetInt(key, value);
    AutoSave();
}
std::string SaveDataForPlayerPres::GetData(const std::string& key, const std::string& d) { return PreferenceStore::GetString(key, d); }
float SaveDataForPlayerPres::GetData(const std::string& key, float d) { return PreferenceStore::GetFloat(key, d); }
int SaveDataForPlayerPres::GetData(const std::string& key, int d) { return PreferenceStore::GetInt(key, d); }
bool SaveDataForPlayerPres::HasData(const std::string& key) { return PreferenceStore::HasKey(key); }
void SaveDataForPlayerPres::DeleteData(const std::string& key) {
    PreferenceStore::DeleteKey(key);
    AutoSave();
}

void SaveDataForPlayerPres::DeleteAllData() {
    kesh::Debug::LogError("该存档系统支持多槽存档，以防出错，不允许PlayerPres删除所有数据");
}

void SaveDataForPlayerPres::OnLoadDataHandle(const std::string& slotName) { LoadDataSuccess("", slotName); }

void SaveDataForPlayerPres::OnSaveDataHandle(const std::string& slotName, const SlotSaveParam*) {
    PreferenceStore::Save();
    LogInfo("SaveDataForPlayerPres存储成功");
    SaveSuccess(slotName);
}

// Clears the keys of the whole PreferenceStore, including those written through another instance.
void SaveDataForPlayerPres::OnDeleteSaveFileHandle() { PreferenceStore::DeleteAll(); }

}  // namespace Keshgame

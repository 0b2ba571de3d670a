/*
 * Runs the load, save and delete cycles of a keyed store and leaves the storage itself to
 * subclasses. A load or save sets its flag and calls a hook; the concrete store answers through
 * the success or failure report, which clears the flag and then informs events and callbacks.
 * Typed accessors prefix the key once before they reach SetData or GetData. Sub-data is held by
 * plain pointer and must be unregistered before it dies. BaseAutoSaveData collects changes in a
 * dirty flag and saves them from a per-frame check once a load has succeeded.
 */
#include "framework/data/BaseSaveData.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshFrameManager.h"

namespace Keshgame {

namespace {
std::string FormatNumber(float v) {
    char buf[32];
    // Nine significant digits tell any two floats apart: 0.1f is logged as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}
}  // namespace

// A null setting is replaced by a default one, so _saveSetting can be used without a test. _life
// is the shared cell that StoreRef reads the store's address from.
BaseSaveData::BaseSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting)
    : _saveSetting(setting ? std::move(setting) : std::make_shared<BaseSaveSetting>()),
      _life(std::make_shared<BaseSaveData*>(this)),
      _userId(std::move(userId)) {}

BaseSaveData::~BaseSaveData() { *_life = nullptr; }

StoreRef::StoreRef(BaseSaveData* store) {
    if (store) life = store->Internal_Life();
}

// Kept out of the base constructor, where a virtual call would reach only the base's empty hook.
void BaseSaveData::Internal_Construct() { OnInitHandle(); }

// User id "7" and key "gold" give "7_gold". The storage operations expect this form, so a key must
// not be passed through here twice.
std::string BaseSaveData::ExchangeKey(const std::string& key) const { return _userId.empty() ? key : _userId + "_" + key; }

void BaseSaveData::SetString(const std::string& key, const std::string& value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetString:key=" + k + " value=" + value);
}

void BaseSaveData::SetFloat(const std::string& key, float value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetFloat:key=" + k + " value=" + FormatNumber(value));
}

void BaseSaveData::SetInt(const std::string& key, int value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    LogInfo("SetInt:key=" + k + " value=" + std::to_string(value));
}

std::string BaseSaveData::GetString(const std::string& key, const std::string& d) { return GetData(ExchangeKey(key), d); }
float BaseSaveData::GetFloat(const std::string& key, float d) { return GetData(ExchangeKey(key), d); }
int BaseSaveData::GetInt(const std::string& key, int d) { return GetData(ExchangeKey(key), d); }

bool BaseSaveData::GetBool(const std::string& key, bool d) {
    std::string k = ExchangeKey(key);
    // Tested first so that a missing key gives the default; any stored non-zero number reads as
    // true.
    if (!HasData(k)) return d;
    return GetData(k, 0) != 0;
}

bool BaseSaveData::HasKey(const std::string& key) { return HasData(ExchangeKey(key)); }

void BaseSaveData::DeleteKey(const std::string& key) {
    std::string k = ExchangeKey(key);
    if (!HasData(k)) return;
    LogInfo("DeleteKey:key=" + k);
    DeleteData(k);
}

void BaseSaveData::RegisterSubData(ISubSaveData* subData) {
    // Null and repeated registrations are ignored, so each sub-data is called once per cycle.
    if (!subData || std::find(_subSaveDatas.begin(), _subSaveDatas.end(), subData) != _subSaveDatas.end()) return;
    subData->Internal_Init(this);
    _subSaveDatas.push_back(subData);
    // Registered after the load: it reads its data at once.
    if (_hasDataPrepared) subData->Internal_LoadDataAfter("");
}

// A cycle in progress walks its own copy of the list: sub-data removed meanwhile is still called
// and must live until that cycle ends.
void BaseSaveData::UnRegisterSubData(ISubSaveData* subData) { std::erase(_subSaveDatas, subData); }

bool BaseSaveData::IsSubDataDirty() const {
    for (auto* s : _subSaveDatas)
        if (s->IsDirty()) return true;
    return false;
}

void BaseSaveData::LoadData(SuccessHandle success, ErrorHandle fail) { LoadData("", std::move(success), std::move(fail)); }

void BaseSaveData::LoadData(const std::string& slotName, SuccessHandle success, ErrorHandle fail) {
    // Stored before the hook runs, since a store may report its result from inside
    // OnLoadDataHandle.
    _successHandle = std::move(success);
    _failHandle = std::move(fail);
    _isLoading = true;
    _setAsideNotice.clear();
    OnLoadDataHandle(slotName);
}

// Takes the success path with the given text and skips OnLoadDataHandle.
void BaseSaveData::ForceLoadData(const std::string& dataText) { LoadDataSuccess(dataText, ""); }

void BaseSaveData::SaveDataNow() { SaveDataNow("", nullptr); }

void BaseSaveData::SaveDataNow(const std::string& slotName, const SlotSaveParam* param) {
    // A save requested during a load or another save is dropped, not queued.
    if (_isLoading || _isSaving) return;
    _isSaving = true;
    OnSavingHandle.Invoke(slotName);
    // Comes before the sub-data calls because the autosave override reads the dirty state, which
    // those calls may change.
    OnSaveBeginHandle(slotName);
    auto subs = _subSaveDatas;
    // Sub-data gets its turn before the store writes, so what it puts into the store is part of
    // this save.
    for (auto* s : subs) s->Internal_SaveDataBefore(slotName);
    OnSaveDataNowHandle(slotName, param);
    // Runs when the write hook returns; _isSaving stays set until the store reports success or
    // failure.
    for (auto* s : subs) s->Internal_SaveDataAfter(slotName);
}

void BaseSaveData::SaveSlot(const std::string& slotName, const SlotSaveParam* param, SuccessHandle success, ErrorHandle fail) {
    // Without slot support only the error is logged; neither callback is called.
    if (!IsSupportSlot()) {
        kesh::Debug::LogError("该存档模块不支持槽!");
        return;
    }
    _slotSaveSuccessHandle = std::move(success);
    _slotSaveFailHandle = std::move(fail);
    SaveDataNow(slotName, param);
}

void BaseSaveData::LoadSlot(const std::string& slotName, SuccessHandle success, ErrorHandle fail) {
    if (!IsSupportSlot()) {
        kesh::Debug::LogError("该存档模块不支持槽!");
        return;
    }
    LoadData(slotName, std::move(success), std::move(fail));
}

void BaseSaveData::DeleteSlot(const std::string& slotName, SuccessHandle success, ErrorHandle fail) {
    _deleteSuccessHandle = std::move(success);
    _deleteFailHandle = std::move(fail);
    OnDeleteSlotHandle(slotName);
}

void BaseSaveData::DeleteAll() {
    // The data goes first, so sub-data told of the deletion already finds the store emptied.
    DeleteAllData();
    auto subs = _subSaveDatas;
    for (auto* s : subs) s->Internal_DataDeleted();
    LogInfo("DeleteAll");
}

void BaseSaveData::DeleteSaveFile() {
    DeleteAll();
    OnDeleteSaveFileHandle();
    LogInfo("DeleteSaveFileHandle!");
}

void BaseSaveData::Dispose() {
    // The list is emptied and the references read null before OnDestroyHandle runs.
    _subSaveDatas.clear();
    *_life = nullptr;
    OnDestroyHandle();
}

void BaseSaveData::LoadDataSuccess(const std::string& data, const std::string& slotName) {
    // Cleared first, because SaveDataNow refuses to run during a load and the autosave store saves
    // from OnLoadDataSuccessHandle.
    _isLoading = false;
    _hasDataPrepared = true;
    // The store takes in the text before sub-data reads from it.
    OnDataLoadedHandle(data, slotName);
    // Moved out before other code runs, so a load started from one of the calls below keeps its
    // own callbacks.
    SuccessHandle success = std::move(_successHandle);
    _successHandle = nullptr;
    _failHandle = nullptr;
    auto subs = _subSaveDatas;
    for (auto* s : subs) s->Internal_LoadDataAfter(slotName);
    OnLoadDataSuccessHandle();
    OnLoadSuccessHandle.Invoke(slotName);
    if (success) success(slotName);
}

void BaseSaveData::LoadDataFail(const std::string& reason, const std::string& slotName) {
    _isLoading = false;
    ErrorHandle fail = std::move(_failHandle);
    _successHandle = nullptr;
    _failHandle = nullptr;
    // _hasDataPrepared is left alone: after a failed reload the store still counts as loaded.
    if (fail) fail(slotName, reason);
    OnLoadErrorHandle.Invoke(slotName, reason);
}

void BaseSaveData::SaveSuccess(const std::string& slotName) {
    _lastSaveFailed = false;
    // The flag falls before the events, so a listener may start the next save. The end event fires
    // only if a save was open.
    if (_isSaving) {
        _isSaving = false;
        OnSaveEndHandle.Invoke(slotName);
    }
    OnSaveSuccessHandle.Invoke(slotName);
    // An empty slot name means the working file, which has no slot callbacks.
    if (!slotName.empty()) SaveSlotSuccess(slotName);
}

void BaseSaveData::SaveFail(const std::string& reason, const std::string& slotName) {
    // Set before any event; BaseAutoSaveData reads it after the write to keep the change pending.
    _lastSaveFailed = true;
    if (_isSaving) {
        _isSaving = false;
        OnSaveEndHandle.Invoke(slotName);
    }
    OnSaveErrorHandle.Invoke(slotName, reason);
    if (!slotName.empty()) SaveSlotFail(slotName, reason);
}

void BaseSaveData::DeleteSuccess(const std::string& slotName) {
    OnDeleteSuccessHandle.Invoke(slotName);
    if (_deleteSuccessHandle) _deleteSuccessHandle(slotName);
}

void BaseSaveData::DeleteFail(const std::string& reason, const std::string& slotName) {
    OnDeleteErrorHandle.Invoke(slotName, reason);
    if (_deleteFailHandle) _deleteFailHandle(slotName, reason);
}

void BaseSaveData::Saving(const std::string& slotName) {
    // Together with the test in SaveEnd this keeps begin and end events paired when a store
    // reports twice.
    if (_isSaving) return;
    _isSaving = true;
    OnSavingHandle.Invoke(slotName);
}

void BaseSaveData::SaveEnd(const std::string& slotName) {
    if (!_isSaving) return;
    _isSaving = false;
    OnSaveEndHandle.Invoke(slotName);
}

void BaseSaveData::SaveSlotSuccess(const std::string& slotName) {
    if (_slotSaveSuccessHandle) _slotSaveSuccessHandle(slotName);
}

void BaseSaveData::SaveSlotFail(const std::string& slotName, const std::string& reason) {
    if (_slotSaveFailHandle) _slotSaveFailHandle(slotName, reason);
}

void BaseSaveData::LogInfo(const std::string& text) const {
    if (_saveSetting->debugMode) kesh::Debug::Log("[Debug Slot_" + _userId + "]:" + text);
}

// Failures are errors in every build; the debug switch only adds the slot to the line.
void BaseSaveData::LogError(const std::string& text) const {
    kesh::Debug::LogError((_saveSetting->debugMode ? "[Debug Slot_" + _userId + "]:" : std::string("save data: ")) + text);
}

// ---- BaseAutoSaveData ---------------------------------------------------------------------------

BaseAutoSaveData::~BaseAutoSaveData() { Unregister(); }

// Only marks the change; the write follows from Internal_AutoSaveCheck.
void BaseAutoSaveData::AutoSave() { isDirty = true; }

void BaseAutoSaveData::SetNextTime() { nextSaveTime = kesh::Time::time() + _saveSetting->saveInterval; }

void BaseAutoSaveData::OnInitHandle() {
    // The delegate holds a plain pointer to this store, so it has to be removed before the store
    // is gone.
    kesh::KeshFrameManager::AddFrameUpdate(kesh::Delegate<void()>(this, &BaseAutoSaveData::Internal_AutoSaveCheck));
    registered = true;
}

void BaseAutoSaveData::OnDestroyHandle() { Unregister(); }

void BaseAutoSaveData::Unregister() {
    // Reached from both disposal and the destructor; the flag makes the second call do nothing.
    if (!registered) return;
    registered = false;
    if (kesh::KeshFrameManager::Instance())
        kesh::KeshFrameManager::RemoveFrameUpdate(kesh::Delegate<void()>(this, &BaseAutoSaveData::Internal_AutoSaveCheck));
}

void BaseAutoSaveData::OnLoadDataSuccessHandle() {
    isDirty = false;
    SetNextTime();
    // Saves without a slot name, so content loaded from a slot also goes to the working file.
    SaveDataNow();
}

void BaseAutoSaveData::OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* param) {
    // Cleared before the write, so a change made during it marks the store dirty again. The next
    // time moves on even if the write fails: at time 12 with interval 5 it becomes 17.
    isDirty = false;
    SetNextTime();
    OnSaveDataHandle(slotName, param);
    // A failed write keeps the change pending, so the next interval tries again.
    if (LastSaveFailed() || workingFileBehind) isDirty = true;
}

// A slot save writes the slot file only: unsaved changes stay pending for the working file.
void BaseAutoSaveData::OnSaveBeginHandle(const std::string& slotName) { workingFileBehind = !slotName.empty() && IsDirty(); }

void BaseAutoSaveData::Internal_AutoSaveCheck() {
    // Requiring loaded data keeps an autosave from replacing the file with a store that has not
    // been read yet.
    if (HasDataPrepared() && IsDirty() && !IsBusy() && kesh::Time::time() >= nextSaveTime) SaveDataNow();
    OnUpdateHandle();
}

}  // namespace Keshgame

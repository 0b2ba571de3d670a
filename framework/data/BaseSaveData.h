#pragma once
// The save stores: BaseSaveData, a keyed store of text values with load, save and delete cycles,
// named slots and registered sub-save-data; BaseAutoSaveData, which adds a dirty flag and an
// autosave check run every frame from the frame hub, at most once per save interval.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace Keshgame {

enum class EncryptType { None = 0, DES = 1 };

// Settings of a store; several stores may share one.
class BaseSaveSetting {
public:
    virtual ~BaseSaveSetting() = default;
    // When set, the store writes its info and error log lines.
    bool debugMode = false;
    // Least time between two automatic saves, in seconds of game time.
    float saveInterval = 5;
    EncryptType encryptType = EncryptType::None;
    // The cipher's key and initialisation vector: two 8-character ASCII strings of the build's
    // configuration, used for writing and reading alike.
    std::string encryptKey;
    std::string encryptIV;
};

// What travels with a slot save: the slot's picture as PNG bytes (empty for none).
class SlotSaveParam {
public:
    std::vector<unsigned char> iconPng;
};

class BaseSaveData;

// A reference to a store that reads null once the store has been disposed or destroyed (the
// facade disposes a store it replaces).
class StoreRef {
public:
    StoreRef() = default;
    StoreRef(BaseSaveData* store);
    BaseSaveData* get() const { return life ? *life : nullptr; }
    BaseSaveData* operator->() const { return get(); }
    operator BaseSaveData*() const { return get(); }

private:
    std::shared_ptr<BaseSaveData*> life;
};

// What a store calls on each registered sub-save-data.
class ISubSaveData {
public:
    virtual ~ISubSaveData() = default;
    virtual void Internal_Init(BaseSaveData* owner) = 0;
    virtual void Internal_SaveDataBefore(const std::string& slotName) = 0;
    virtual void Internal_SaveDataAfter(const std::string& slotName) = 0;
    virtual void Internal_LoadDataAfter(const std::string& slotName) = 0;
    virtual void Internal_DataDeleted() = 0;
    virtual bool IsDirty() const = 0;
};

class BaseSaveData {
public:
    using SuccessHandle = std::function<void(const std::string& slotName)>;
    using ErrorHandle = std::function<void(const std::string& slotName, const std::string& reason)>;
    using SuccessEvent = kesh::Event<void(const std::string&)>;
    using ErrorEvent = kesh::Event<void(const std::string&, const std::string&)>;

    SuccessEvent OnSavingHandle;
    SuccessEvent OnSaveEndHandle;
    SuccessEvent OnSaveSuccessHandle;
    ErrorEvent OnSaveErrorHandle;
    SuccessEvent OnLoadSuccessHandle;
    ErrorEvent OnLoadErrorHandle;
    SuccessEvent OnDeleteSuccessHandle;
    ErrorEvent OnDeleteErrorHandle;

    BaseSaveData(std::string userId, std::shared_ptr<BaseSaveSetting> setting);
    virtual ~BaseSaveData();
    BaseSaveData(const BaseSaveData&) = delete;
    BaseSaveData& operator=(const BaseSaveData&) = delete;

    // Subclasses call this at the end of their constructor: it runs OnInitHandle.
    void Internal_Construct();

    // Typed front; keys are prefixed with the user id when there is one.
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    template <class E>
    void SetEnum(const std::string& key, E value) {
        SetInt(key, static_cast<int>(value));
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    float GetFloat(const std::string& key, float defaultValue = 0);
    int GetInt(const std::string& key, int defaultValue = 0);
    bool GetBool(const std::string& key, bool defaultValue = false);
    template <class E>
    E GetEnum(const std::string& key, E defaultValue) {
        return static_cast<E>(GetInt(key, static_cast<int>(defaultValue)));
    }
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    std::string ExchangeKey(const std::string& key) const;

    void RegisterSubData(ISubSaveData* subData);
    void UnRegisterSubData(ISubSaveData* subData);

    void LoadData(SuccessHandle success, ErrorHandle fail);
    void LoadData(const std::string& slotName, SuccessHandle success, ErrorHandle fail);
    void ForceLoadData(const std::string& dataText);
    void SaveDataNow();
    void SaveDataNow(const std::string& slotName, const SlotSaveParam* param);
    void SaveSlot(const std::string& slotName, const SlotSaveParam* param, SuccessHandle success, ErrorHandle fail);
    void LoadSlot(const std::string& slotName, SuccessHandle success, ErrorHandle fail);
    void DeleteSlot(const std::string& slotName, SuccessHandle success, ErrorHandle fail);
    bool HasSlot(const std::string& slotName) { return OnHasSlotHandle(slotName); }
    SlotSaveParam Internal_LoadSlotSaveParam(const std::string& slotName) { return OnLoadSlotSaveParamHandle(slotName); }
    void DeleteAll();
    void DeleteSaveFile();
    virtual void Dispose();

    const std::string& UserId() const { return _userId; }
    bool HasDataPrepared() const { return _hasDataPrepared; }
    bool IsLoaded() const { return _hasDataPrepared; }
    bool IsSaving() const { return _isSaving; }
    bool IsLoading() const { return _isLoading; }
    bool IsBusy() const { return _isLoading || _isSaving; }
    BaseSaveSetting& Setting() const { return *_saveSetting; }
    bool IsSubDataDirty() const;
    // Shared with every StoreRef to this store; cleared when it is disposed or destroyed.
    const std::shared_ptr<BaseSaveData*>& Internal_Life() const { return _life; }
    // When a load found the file unreadable and set it aside, what happened (else empty); the
    // content then starts empty. Cleared by the next load.
    const std::string& SetAsideNotice() const { return _setAsideNotice; }

    // Whether the last save that ended was reported as failed.
    bool LastSaveFailed() const { return _lastSaveFailed; }
    const std::vector<ISubSaveData*>& SubSaveDatas() const { return _subSaveDatas; }

    // Storage operations on stored (already prefixed) keys.
    virtual void SetData(const std::string& key, const std::string& value) = 0;
    virtual void SetData(const std::string& key, float value) = 0;
    virtual void SetData(const std::string& key, int value) = 0;
    virtual std::string GetData(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetData(const std::string& key, float defaultValue) = 0;
    virtual int GetData(const std::string& key, int defaultValue) = 0;
    virtual bool HasData(const std::string& key) = 0;
    virtual void DeleteData(const std::string& key) = 0;
    virtual void DeleteAllData() = 0;

protected:
    virtual void OnInitHandle() {}
    virtual void OnLoadDataSuccessHandle() {}
    virtual void OnDataLoadedHandle(const std::string& /*data*/, const std::string& /*slotName*/) {}
    virtual void OnDeleteSaveFileHandle() = 0;
    virtual void OnLoadDataHandle(const std::string& slotName) = 0;
    virtual void OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* param) = 0;
    // A save cycle begins, before the sub-save-data write their data.
    virtual void OnSaveBeginHandle(const std::string& /*slotName*/) {}
    virtual SlotSaveParam OnLoadSlotSaveParamHandle(const std::string&) { return {}; }
    virtual void OnDeleteSlotHandle(const std::string& slotName) = 0;
    virtual bool OnHasSlotHandle(const std::string& slotName) = 0;
    virtual bool IsSupportSlot() const = 0;
    virtual void OnDestroyHandle() {}

    // Reports of the concrete stores.
    void LoadDataSuccess(const std::string& data, const std::string& slotName);
    void LoadDataFail(const std::string& reason, const std::string& slotName);
    void SaveSuccess(const std::string& slotName);
    void SaveFail(const std::string& reason, const std::string& slotName);
    void DeleteSuccess(const std::string& slotName);
    void DeleteFail(const std::string& reason, const std::string& slotName);
    void Saving(const std::string& slotName);
    void SaveEnd(const std::string& slotName);
    void SaveSlotSuccess(const std::string& slotName);
    void SaveSlotFail(const std::string& slotName, const std::string& reason);
    void LogInfo(const std::string& text) const;
    void LogError(const std::string& text) const;
    void ForgetDeleteHandles() {
        _deleteSuccessHandle = nullptr;
        _deleteFailHandle = nullptr;
    }

    std::shared_ptr<BaseSaveSetting> _saveSetting;
    std::string _setAsideNotice;

private:
    std::shared_ptr<BaseSaveData*> _life;
    SuccessHandle _successHandle;
    ErrorHandle _failHandle;
    SuccessHandle _slotSaveSuccessHandle;
    ErrorHandle _slotSaveFailHandle;
    SuccessHandle _deleteSuccessHandle;
    ErrorHandle _deleteFailHandle;
    std::string _userId;
    bool _hasDataPrepared = false;
    std::vector<ISubSaveData*> _subSaveDatas;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _lastSaveFailed = false;
};

// A store with a dirty flag that saves itself at most every save interval.
class BaseAutoSaveData : public BaseSaveData {
public:
    using BaseSaveData::BaseSaveData;
    ~BaseAutoSaveData() override;

    bool IsDirty() const { return isDirty || IsSubDataDirty(); }
    // Every storage write calls this after changing data.
    void AutoSave();
    void SetNextTime();
    float NextSaveTime() const { return nextSaveTime; }

    void SetData(const std::string&, const std::string&) override {}
    void SetData(const std::string&, float) override {}
    void SetData(const std::string&, int) override {}
    std::string GetData(const std::string&, const std::string& d) override { return d; }
    float GetData(const std::string&, float d) override { return d; }
    int GetData(const std::string&, int d) override { return d; }
    bool HasData(const std::string&) override { return false; }
    void DeleteData(const std::string&) override {}
    void DeleteAllData() override {}

    // The per-frame autosave check.
    void Internal_AutoSaveCheck();

protected:
    void OnInitHandle() override;
    void OnLoadDataSuccessHandle() override;
    void OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* param) override;
    void OnSaveBeginHandle(const std::string& slotName) override;
    void OnDestroyHandle() override;
    virtual void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* param) = 0;
    virtual void OnUpdateHandle() {}

    bool isDirty = false;
    float nextSaveTime = 0;

private:
    bool registered = false;
    // A slot save began with changes that the working file does not hold yet.
    bool workingFileBehind = false;
    void Unregister();
};

}  // namespace Keshgame

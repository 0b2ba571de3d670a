#pragma once
// SaveEventDispatcher: relays the events of one role's save store to listeners that outlive the
// store, so they keep hearing the role after the facade installs a new store.

#include <string>

#include "engine/core/Delegate.h"
#include "framework/data/BaseSaveData.h"

namespace Keshgame {

class SaveEventDispatcher {
public:
    using SuccessHandle = kesh::Event<void()>;
    using ErrorHandle = kesh::Event<void(const std::string& reason)>;

    SuccessHandle OnReloadHandle;
    ErrorHandle OnLoadFailHandle;
    SuccessHandle OnSavingHandle;
    SuccessHandle OnSaveEndHandle;
    SuccessHandle OnSaveSuccessHandle;
    ErrorHandle OnSaveFailHandle;
    SuccessHandle OnDeleteSuccessHandle;
    ErrorHandle OnDeleteErrorHandle;

    SaveEventDispatcher() = default;
    ~SaveEventDispatcher() { Internal_Register(nullptr); }
    SaveEventDispatcher(const SaveEventDispatcher&) = delete;
    SaveEventDispatcher& operator=(const SaveEventDispatcher&) = delete;

    // Detaches from the current store and attaches to `store` (nothing for none).
    void Internal_Register(BaseSaveData* store);
    void AddListener(BaseSaveData& store);
    void RemoveListener(BaseSaveData& store);
    BaseSaveData* SaveData() const { return _saveData; }

private:
    void RelaySaving(const std::string&) { OnSavingHandle(); }
    void RelaySaveEnd(const std::string&) { OnSaveEndHandle(); }
    void RelaySaveSuccess(const std::string&) { OnSaveSuccessHandle(); }
    void RelaySaveError(const std::string&, const std::string& reason) { OnSaveFailHandle(reason); }
    void RelayDeleteSuccess(const std::string&) { OnDeleteSuccessHandle(); }
    void RelayDeleteError(const std::string&, const std::string& reason) { OnDeleteErrorHandle(reason); }
    void RelayLoadSuccess(const std::string&) { OnReloadHandle(); }
    void RelayLoadError(const std::string&, const std::string& reason) { OnLoadFailHandle(reason); }

    BaseSaveData* _saveData = nullptr;
};

}  // namespace Keshgame

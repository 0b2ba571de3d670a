/*
 * Hooks relay methods onto a store's events and unhooks them when the store changes.
 * Internal_Register leaves the old store, remembers the new pointer and joins the new store, so
 * listeners on the dispatcher never have to move. The store is not owned here.
 */
#include "framework/data/SaveEventDispatcher.h"

namespace Keshgame {

using Success = BaseSaveData::SuccessEvent::Handler;
using Error = BaseSaveData::ErrorEvent::Handler;

void SaveEventDispatcher::Internal_Register(BaseSaveData* store) {
    // The old store is dereferenced here, so it must still be alive; SaveDataManager::Install
    // holds it in a local until this returns. Registering the same store again removes the
    // handlers before adding them, which avoids double relays.
    if (_saveData) RemoveListener(*_saveData);
    _saveData = store;
    if (_saveData) AddListener(*_saveData);
}

void SaveEventDispatcher::AddListener(BaseSaveData& store) {
    store.OnSavingHandle.Add(Success(this, &SaveEventDispatcher::RelaySaving));
    store.OnSaveEndHandle.Add(Success(this, &SaveEventDispatcher::RelaySaveEnd));
    store.OnSaveSuccessHandle.Add(Success(this, &SaveEventDispatcher::RelaySaveSuccess));
    store.OnSaveErrorHandle.Add(Error(this, &SaveEventDispatcher::RelaySaveError));
    store.OnDeleteSuccessHandle.Add(Success(this, &SaveEventDispatcher::RelayDeleteSuccess));
    store.OnDeleteErrorHandle.Add(Error(this, &SaveEventDispatcher::RelayDeleteError));
    store.OnLoadSuccessHandle.Add(Success(this, &SaveEventDispatcher::RelayLoadSuccess));
    store.OnLoadErrorHandle.Add(Error(this, &SaveEventDispatcher::RelayLoadError));
}

void SaveEventDispatcher::RemoveListener(BaseSaveData& store) {
    // No handle is kept from AddListener, so each handler is rebuilt from the same object and
    // method; a relay added there needs its match here or it stays on the store.
    store.OnSavingHandle.Remove(Success(this, &SaveEventDispatcher::RelaySaving));
    store.OnSaveEndHandle.Remove(Success(this, &SaveEventDispatcher::RelaySaveEnd));
    store.OnSaveSuccessHandle.Remove(Success(this, &SaveEventDispatcher::RelaySaveSuccess));
    store.OnSaveErrorHandle.Remove(Error(this, &SaveEventDispatcher::RelaySaveError));
    store.OnDeleteSuccessHandle.Remove(Success(this, &SaveEventDispatcher::RelayDeleteSuccess));
    store.OnDeleteErrorHandle.Remove(Error(this, &SaveEventDispatcher::RelayDeleteError));
    store.OnLoadSuccessHandle.Remove(Success(this, &SaveEventDispatcher::RelayLoadSuccess));
    store.OnLoadErrorHandle.Remove(Error(this, &SaveEventDispatcher::RelayLoadError));
}

}  // namespace Keshgame

#pragma once
// BaseGameSaveManager: a save manager that keeps one data record as JSON text under its own key
// of the working store. It reads the record whenever the store has loaded, writes it back just
// before every save and starts a fresh record when the store's data is deleted. Until its first
// load it has no record at all. An entry that cannot be read is kept aside under the key
// followed by ".corrupt" before the manager starts afresh, so no save writes over it unseen.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "framework/data/SubSaveData.h"
#include "game/world/status/SaveJson.h"

namespace kesh {

// Reads a record from an entry; none for a missing or empty entry or JSON null, and none with
// the text kept aside for an entry that is not a readable record.
template <class D, class Reader>
std::optional<D> ReadSaveEntry(Keshgame::BaseSaveData& store, const std::string& key, Reader read) {
    std::string text = store.GetString(key, "");
    if (text.empty()) return std::nullopt;
    SaveJson j = SaveJson::parse(text, nullptr, false);
    std::string error;
    if (j.is_discarded()) {
        error = "unreadable JSON text";
    } else if (j.is_null()) {
        return std::nullopt;
    } else {
        try {
            return read(j);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    Debug::LogError("[Error]" + key + ": " + error + "; kept as " + key + ".corrupt");
    store.SetString(key + ".corrupt", text);
    return std::nullopt;
}

template <class D>
std::optional<D> ReadSaveEntry(Keshgame::BaseSaveData& store, const std::string& key) {
    return ReadSaveEntry<D>(store, key, [](const SaveJson& j) { return j.get<D>(); });
}

template <class T, class D>
class BaseGameSaveManager : public Keshgame::SubSaveData<T> {
public:
    using DataType = D;

    // The record; null before the first load.
    D* Data() { return _gameData ? &*_gameData : nullptr; }
    const D* Data() const { return _gameData ? &*_gameData : nullptr; }

    // Called when the store's data is deleted, before the fresh record replaces the old one.
    std::function<void()> onDeleteAction;

    // The entry of the working store that holds the record.
    virtual std::string SaveKey() const = 0;

    // The JSON text the record is saved as.
    std::string DataText() const { return _gameData ? SaveJson(*_gameData).dump() : "null"; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override {
        Keshgame::SubSaveData<T>::OnLoadAfterHandle(slotName);
        Keshgame::BaseSaveData* store = this->Owner();
        if (!store) return;
        std::optional<D> read = ReadSaveEntry<D>(*store, SaveKey());
        _gameData = read ? std::move(*read) : D{};
    }
    void OnSaveBeforeHandle(const std::string& slotName) override {
        Keshgame::SubSaveData<T>::OnSaveBeforeHandle(slotName);
        Keshgame::BaseSaveData* store = this->Owner();
        if (store && _gameData) store->SetString(SaveKey(), DataText());
    }
    void OnDataDeletedHandle() override {
        Keshgame::SubSaveData<T>::OnDataDeletedHandle();
        if (onDeleteAction) onDeleteAction();
        _gameData = D{};
    }

    std::optional<D> _gameData;
};

}  // namespace kesh

#pragma once
// BaseStatusSaveManager: a save manager of statuses, string keys mapped to small integers. An
// absent key reads 0; a change is announced on the game bus (plainly and keyed by the stored
// key), then "SaveDataChenged" on the framework bus, then the manager's own changed event, and
// the manager turns dirty so that its store's autosave writes it.

#include <map>
#include <string>
#include <vector>

#include "framework/core/GameEventCenter.h"
#include "framework/core/KeshEventCenter.h"
#include "framework/data/SubSaveData.h"
#include "game/world/SaveType.h"

namespace kesh {

// The data of every status manager.
struct StatusGameData {
    std::map<std::string, int> statusDatas;
    std::vector<std::string> executedStatus;
};

template <class T>
class BaseStatusSaveManager : public Keshgame::SubSaveData<T> {
public:
    using GameData = StatusGameData;

    // The entry of the working store that holds the manager.
    virtual std::string SaveKey() const = 0;
    // Posted once per change, without a value.
    virtual EventId ChangedEventId() const = 0;
    // Posted per changed key, with the key as value and keyed by it.
    virtual EventId IdChangedEventId() const = 0;

    const GameData& Data() const { return _gameData; }

    int GetStatus(const std::string& key) const {
        auto it = _gameData.statusDatas.find(key);
        return it == _gameData.statusDatas.end() ? 0 : it->second;
    }

    // Nothing when the value is the stored one (an absent key holds 0).
    void SetStatus(const std::string& key, int value, bool changeNow) {
        if (value == GetStatus(key)) return;
        _gameData.statusDatas[key] = value;
        IdDataChanged(key);
        if (changeNow) DataChanged();
    }
    void SetStatus(const std::string& key, StatusCondition value, bool changeNow) { SetStatus(key, static_cast<int>(value), changeNow); }

    // Announces the key whether or not it was stored.
    void DeleteStatus(const std::string& key) {
        _gameData.statusDatas.erase(key);
        IdDataChanged(key);
        DataChanged();
    }

protected:
    void IdDataChanged(const std::string& key) {
        GameEventCenter::PostEvent(IdChangedEventId(), key);
        GameEventCenter::PostConfigEvent(IdChangedEventId(), key);
        KeshEventCenter::PostEvent("SaveDataChenged");
    }
    void DataChanged() {
        GameEventCenter::PostEvent(ChangedEventId());
        this->SetDirty();
    }

    GameData _gameData;
};

}  // namespace kesh

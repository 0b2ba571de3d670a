#pragma once
// BaseStatusSaveManager: a save manager of statuses, string keys mapped to small integers. An
// absent key reads 0; a change is announced on the game bus (plainly and keyed by the stored
// key), then "SaveDataChenged" on the framework bus, then the manager's own changed event, and
// the manager turns dirty so that its store's autosave writes it. Before the first load there
// is nothing to write to: writes are dropped and reads give 0.

#include <string>
#include <vector>

#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "game/world/status/BaseGameSaveManager.h"
#include "game/world/status/SaveType.h"

namespace kesh {

// The data of every status manager.
struct StatusGameData {
    OrderedDict<int> statusDatas;
    // Keys marked as executed (key, or key "_" sub-key).
    std::vector<std::string> executedStatus;
};

inline void to_json(SaveJson& j, const StatusGameData& d) {
    j = SaveJson::object();
    j["statusDatas"] = DictJson(d.statusDatas);
    j["executedStatus"] = d.executedStatus;
}
inline void from_json(const SaveJson& j, StatusGameData& d) {
    if (auto it = j.find("statusDatas"); it != j.end() && !it->is_null()) d.statusDatas = ReadDict<int>(*it);
    ReadMember(j, "executedStatus", d.executedStatus);
}

template <class T>
class BaseStatusSaveManager : public BaseGameSaveManager<T, StatusGameData> {
public:
    using GameData = StatusGameData;

    // Posted once per change, without a value.
    virtual EventId ChangedEventId() const = 0;
    // Posted per changed key, with the key as value and keyed by it.
    virtual EventId IdChangedEventId() const = 0;

    int GetStatus(const std::string& key) const {
        const GameData* data = this->Data();
        if (!data) return 0;
        auto it = data->statusDatas.find(key);
        return it == data->statusDatas.end() ? 0 : it->second;
    }

    // Nothing when the value is the stored one (an absent key holds 0).
    void SetStatus(const std::string& key, int value, bool changeNow) {
        GameData* data = this->Data();
        if (!data || value == GetStatus(key)) return;
        data->statusDatas[key] = value;
        IdDataChanged(key);
        if (changeNow) DataChanged();
    }
    void SetStatus(const std::string& key, StatusCondition value, bool changeNow) { SetStatus(key, static_cast<int>(value), changeNow); }

    // Announces the key whether or not it was stored.
    void DeleteStatus(const std::string& key) {
        if (GameData* data = this->Data()) data->statusDatas.erase(key);
        IdDataChanged(key);
        DataChanged();
    }

    std::vector<std::string> StatusKeys() const {
        std::vector<std::string> keys;
        if (const GameData* data = this->Data())
            for (const auto& entry : data->statusDatas) keys.push_back(entry.first);
        return keys;
    }
    StatusCondition GetStatusType(const std::string& key) const { return static_cast<StatusCondition>(GetStatus(key)); }
    bool IsStatusDone(const std::string& key) const { return GetStatus(key) == static_cast<int>(StatusCondition::Done); }
    bool IsStatusTypeMatch(const std::string& key, int value) const { return GetStatus(key) == value; }

    static std::string ExchangeKey(const std::string& key, const std::string& subKey) { return subKey.empty() ? key : key + "_" + subKey; }
    bool IsStatusExecuted(const std::string& key, const std::string& subKey = "") const {
        const GameData* data = this->Data();
        if (!data) return false;
        const std::string text = ExchangeKey(key, subKey);
        for (const std::string& done : data->executedStatus)
            if (done == text) return true;
        return false;
    }
    // Marks dirty only when the mark changes; posts nothing.
    void SetStatusExecuted(const std::string& key, bool isExecuted, const std::string& subKey = "") {
        GameData* data = this->Data();
        if (!data || IsStatusExecuted(key, subKey) == isExecuted) return;
        const std::string text = ExchangeKey(key, subKey);
        if (isExecuted)
            data->executedStatus.push_back(text);
        else
            std::erase(data->executedStatus, text);
        this->SetDirty();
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
};

}  // namespace kesh

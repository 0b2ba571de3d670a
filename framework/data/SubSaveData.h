#pragma once
// SubSaveData: the base of the game's save managers. A singleton owned by one store, with a dirty
// flag the store's autosave check reads, hooks around its store's saves, loads and deletes, and
// children that receive every call after it (depth first, parent before children).

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/BaseSaveData.h"
#include "framework/tables/Singleton.h"
#include "framework/data/JsonUtil.h"

namespace Keshgame {

template <class T>
class SubSaveData : public kesh::Singleton<T>, public ISubSaveData {
public:
    // Null once the store it was registered on has been disposed or destroyed.
    BaseSaveData* Owner() const { return owner; }

    bool IsDirty() const override {
        if (isDirty) return true;
        for (auto* c : children)
            if (c->IsDirty()) return true;
        return false;
    }
    void SetDirty() {
        isDirty = true;
        OnDirtyHandle();
    }
    void SetDirty(bool value) { isDirty = value; }
    void SaveNow() {
        if (owner) owner->SaveDataNow();
    }
    void CreateChildren(ISubSaveData* child) {
        if (std::find(children.begin(), children.end(), child) == children.end()) children.push_back(child);
    }
    const std::vector<ISubSaveData*>& Children() const { return children; }

    void Internal_Init(BaseSaveData* store) override {
        owner = store;
        OnInitHandle();
        for (auto* c : children) c->Internal_Init(store);
    }
    void Internal_SaveDataBefore(const std::string& slotName) override {
        OnSaveBeforeHandle(slotName);
        for (auto* c : children) c->Internal_SaveDataBefore(slotName);
    }
    void Internal_SaveDataAfter(const std::string& slotName) override {
        // A failed write leaves the change pending for the next autosave.
        if (!owner || !owner->LastSaveFailed()) SetDirty(false);
        OnSaveAfterHandle(slotName);
        for (auto* c : children) c->Internal_SaveDataAfter(slotName);
    }
    void Internal_LoadDataAfter(const std::string& slotName) override {
        OnLoadAfterHandle(slotName);
        for (auto* c : children) c->Internal_LoadDataAfter(slotName);
    }
    void Internal_DataDeleted() override {
        OnDataDeletedHandle();
        for (auto* c : children) c->Internal_DataDeleted();
    }

protected:
    virtual void OnInitHandle() {}
    virtual void OnSaveBeforeHandle(const std::string& /*slotName*/) {}
    virtual void OnSaveAfterHandle(const std::string& /*slotName*/) {}
    virtual void OnLoadAfterHandle(const std::string& /*slotName*/) {}
    virtual void OnDataDeletedHandle() {}
    virtual void OnDirtyHandle() {}

    // JSON text of a record (records define to_json / from_json for nlohmann json).
    template <class R>
    static std::string ToJson(const R& record) {
        return JsonUtil::ToJson(record);
    }
    // The record read from the text; none for the empty text or text that does not parse.
    template <class R>
    static std::optional<R> FromJson(const std::string& text);

    std::vector<ISubSaveData*> children;
    bool isDirty = false;
    StoreRef owner;
};

void LogJsonError(const std::string& message);

// A manager's record is read leniently: text that does not read (logged by JsonUtil) gives none,
// and the manager starts from an empty record instead of failing its store's load.
template <class T>
template <class R>
std::optional<R> SubSaveData<T>::FromJson(const std::string& text) {
    try {
        auto tree = JsonUtil::FromJson(text);
        if (!tree || tree->is_null()) return std::nullopt;
        return JsonUtil::FromTree<R>(*tree);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Dictionaries written as a list of {"Key": k, "Value": v} pairs, in the dictionary's order.
struct CustomDictionaryConverter {
    template <class K, class V>
    static nlohmann::json WriteJson(const std::optional<std::map<K, V>>& dict) {
        if (!dict) return nullptr;
        nlohmann::json a = nlohmann::json::array();
        for (const auto& [k, v] : *dict) a.push_back({{"Key", k}, {"Value", v}});
        return a;
    }
    // None for a JSON null. Anything else but a list of {"Key", "Value"} objects of the right types,
    // or a repeated key, is logged and read as false with none. The map keeps keys sorted, not in
    // the order written.
    template <class K, class V>
    static bool ReadJson(const nlohmann::json& j, std::optional<std::map<K, V>>& out) {
        out.reset();
        if (j.is_null()) return true;
        if (!j.is_array()) {
            LogJsonError("dictionary: a list of Key/Value pairs expected");
            return false;
        }
        std::map<K, V> dict;
        for (size_t i = 0; i < j.size(); ++i) {
            const nlohmann::json& pair = j[i];
            const std::string where = "dictionary entry " + std::to_string(i) + ": ";
            if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value")) {
                LogJsonError(where + "an object with Key and Value expected");
                return false;
            }
            try {
                K key = pair["Key"].template get<K>();
                if (dict.count(key)) {
                    LogJsonError(where + "repeated dictionary key");
                    return false;
                }
                dict.emplace(std::move(key), pair["Value"].template get<V>());
            } catch (const nlohmann::json::exception& e) {
                LogJsonError(where + e.what());
                return false;
            }
        }
        out = std::move(dict);
        return true;
    }
};

}  // namespace Keshgame

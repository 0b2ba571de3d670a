#pragma once
// BlackBoard: a key to any-value store for passing loose values around. The game keeps none of
// its own progress here.

#include <any>
#include <map>
#include <string>
#include <typeinfo>

namespace kesh {

// One stored value of any type; empty until set.
struct BBData {
    std::any _value;
};

class BlackBoard {
public:
    // Adds the key with an empty value when absent, then stores `value` under it.
    template <class T>
    void SetData(const std::string& key, T value) {
        _data[key]._value = std::move(value);
    }

    // `defaultValue` for an absent key; T{} for a key that holds nothing yet; a value of another
    // type is logged and gives `defaultValue`.
    template <class T>
    T GetData(const std::string& key, T defaultValue = T{}) const {
        auto it = _data.find(key);
        if (it == _data.end()) return defaultValue;
        const std::any& value = it->second._value;
        if (!value.has_value()) return T{};
        if (const T* held = std::any_cast<T>(&value)) return *held;
        LogWrongType(key, typeid(T));
        return defaultValue;
    }

    bool HasKey(const std::string& key) const { return _data.count(key) != 0; }
    void Remove(const std::string& key) { _data.erase(key); }
    void Clear() { _data.clear(); }

    // Adds the key with an empty value (a read then gives T{}).
    void AddKey(const std::string& key) { _data.try_emplace(key); }

private:
    static void LogWrongType(const std::string& key, const std::type_info& wanted);

    std::map<std::string, BBData> _data;
};

}  // namespace kesh

#pragma once
// DictionaryExtension: get with a default, add or replace, and remove when present, each
// tolerating a missing map (any map type with find, emplace and erase).

namespace kesh {

class DictionaryExtension {
public:
    template <class Map, class Key, class Value>
    static typename Map::mapped_type GetData(const Map* map, const Key& key, const Value& defaultValue) {
        if (!map) return defaultValue;
        auto found = map->find(key);
        return found != map->end() ? found->second : typename Map::mapped_type(defaultValue);
    }
    template <class Map, class Key, class Value>
    static void SetData(Map* map, const Key& key, Value&& value) {
        if (!map) return;
        auto found = map->find(key);
        if (found != map->end())
            found->second = std::forward<Value>(value);
        else
            map->emplace(key, std::forward<Value>(value));
    }
    template <class Map, class Key>
    static void RemoveData(Map* map, const Key& key) {
        if (map) map->erase(key);
    }
};

}  // namespace kesh

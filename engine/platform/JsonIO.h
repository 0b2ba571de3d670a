#pragma once
// JsonIO: the engine's JSON helper over nlohmann json. Parsing never throws; reading is lenient
// (a missing or mistyped field keeps its default); registered records read and write by their
// field names; ordered objects keep their keys in insertion order.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Record.h"

namespace kesh {

using OrderedJson = nlohmann::ordered_json;
using StringDictionary = std::map<std::string, std::string>;

class JsonIO {
public:
    // Null on malformed text (logged as an error unless `quiet`).
    static std::optional<nlohmann::json> Parse(std::string_view text, bool quiet = false);
    static std::optional<OrderedJson> ParseOrdered(std::string_view text, bool quiet = false);

    // `j[key]` as T, or `fallback` when `j` is no object, the key is missing or the value does not fit.
    template <class T>
    static T Get(const nlohmann::json& j, std::string_view key, T fallback) {
        if (!j.is_object()) return fallback;
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return fallback;
        try {
            return it->get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }

    // A JSON object of strings; values that are not strings are kept as their JSON text.
    static StringDictionary ToStringDictionary(const nlohmann::json& j);
    static std::optional<StringDictionary> ParseStringDictionary(std::string_view text);
    static std::string WriteStringDictionary(const StringDictionary& dict);

    // A registered record to JSON text by its field names, and back (unknown fields ignored).
    static std::string ToJson(const Record& record, bool pretty = false);
    static bool FromJson(std::string_view text, Record& record);
};

}  // namespace kesh

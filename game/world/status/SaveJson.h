#pragma once
// The JSON text of the game's save data: fields in declaration order, dictionaries as JSON
// objects in their own order. Reading is lenient about missing members (they keep their
// defaults) and strict about members of the wrong kind (the whole text is then unreadable).

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kesh {

using SaveJson = nlohmann::ordered_json;
// A dictionary that keeps the order its keys were added in.
template <class V>
using OrderedDict = nlohmann::ordered_map<std::string, V>;

// The float as the shortest decimal that reads back as the same float, so that 0.8 is written
// as 0.8 and not as the double nearest the float.
inline double SaveFloat(float value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

// Member `name` of an object into `out` when present and not null.
template <class V>
void ReadMember(const SaveJson& j, const char* name, V& out) {
    auto it = j.find(name);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

// A member that may be missing (JSON null).
template <class V>
void ReadMember(const SaveJson& j, const char* name, std::optional<V>& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) {
        out.reset();
        return;
    }
    out.emplace();
    it->get_to(*out);
}

template <class V>
SaveJson DictJson(const OrderedDict<V>& dict) {
    SaveJson j = SaveJson::object();
    for (const auto& [key, value] : dict) j[key] = value;
    return j;
}

template <class V>
OrderedDict<V> ReadDict(const SaveJson& j) {
    if (!j.is_object()) throw std::invalid_argument("a dictionary must be a JSON object");
    OrderedDict<V> dict;
    for (auto it = j.begin(); it != j.end(); ++it) dict[it.key()] = it.value().template get<V>();
    return dict;
}

template <class V>
SaveJson OptionalJson(const std::optional<V>& value) {
    return value ? SaveJson(*value) : SaveJson(nullptr);
}

}  // namespace kesh

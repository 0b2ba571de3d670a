#pragma once
// JSON records whose members are listed once. Inside its body a record names the members it
// reads and writes under their own names, KESH_JSON_FIELDS(Record, a, b, ...); JsonFields then
// reads it from an object and writes it as one (members in list order). Members may be numbers,
// flags, texts, optional texts, other listed records and lists of these. A member kept under
// another key is read with ReadMember and written by hand.
//
// Reading rules: Lenient keeps the default of a member that is missing, null or of another kind
// (an item of another kind is left out of a list of values). Strict keeps the default of a missing
// or null member and throws nlohmann::json::exception on one of another kind, for readers that
// report such a record as unreadable. Under both, a record that is no object keeps its defaults,
// a list that is no array is empty, and an optional text holds any value other than null (a
// number or an object as its JSON text; a value nested deeper than JsonIO::MaxDepth is left out,
// as one of another kind is, so a hostile value is never printed by recursion).
//
// The macro also gives the record nlohmann json's from_json, with the lenient rule.

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonIO.h"
#include "engine/core/TypeRegistry.h"  // KESH_FOR_EACH_

namespace Keshgame {

enum class JsonRule { Lenient, Strict };

// One listed member: its key and where it lives.
template <class Owner, class Member>
struct JsonField {
    const char* key;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr JsonField<Owner, Member> MakeJsonField(const char* key, Member Owner::*member) {
    return {key, member};
}

// A record with a field list (found through the record's own KESH_JSON_FIELDS, or a base's).
template <class T>
concept JsonListed = requires(const T* record) {
    KeshJsonFields(record);
};

class JsonFields {
public:
    template <JsonRule rule = JsonRule::Lenient, JsonListed R>
    static void Read(const nlohmann::json& j, R& record) {
        if (!j.is_object()) return;
        std::apply([&](const auto&... field) { (ReadMember<rule>(j, field.key, record.*field.member), ...); }, KeshJsonFields(&record));
    }

    // `j[key]` into `out` by the rule; `out` keeps its value when `j` is no object or has no such member.
    template <JsonRule rule = JsonRule::Lenient, class T>
    static void ReadMember(const nlohmann::json& j, const char* key, T& out) {
        if (!j.is_object()) return;
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return;
        ReadValue<rule>(*it, out);
    }

    // Every listed member into `out` (an object, or null that becomes one), under its key.
    template <class Json, JsonListed R>
    static void Write(Json& out, const R& record) {
        if (out.is_null()) out = Json::object();
        std::apply([&](const auto&... field) { ((out[field.key] = ToJson<Json>(record.*field.member)), ...); }, KeshJsonFields(&record));
    }

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class T>
    struct IsList<std::vector<T>> : std::true_type {};

    // Whether `v` was taken into `out` (a value of another kind is not, under the lenient rule).
    template <JsonRule rule, class T>
    static bool ReadValue(const nlohmann::json& v, T& out) {
        if constexpr (JsonListed<T>) {
            Read<rule>(v, out);
        } else if constexpr (IsList<T>::value) {
            if (!v.is_array()) return false;
            T items;
            for (const auto& item : v) {
                typename T::value_type value{};
                if (ReadValue<rule>(item, value)) items.push_back(std::move(value));
            }
            out = std::move(items);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (v.is_string()) {
                out = v.get_ref<const std::string&>();
            } else {
                if (!WithinDepth(v, kesh::JsonIO::MaxDepth)) {
                    if constexpr (rule == JsonRule::Strict) throw nlohmann::json::other_error::create(501, "value nested too deeply", &v);
                    return false;
                }
                out = v.dump();
            }
        } else if constexpr (rule == JsonRule::Strict) {
            out = v.get<T>();
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!v.is_number()) return false;
            out = v.get<T>();
        } else {
            static_assert(std::is_same_v<T, std::string>, "a listed member is a number, flag, text, record or list");
            if (!v.is_string()) return false;
            out = v.get<std::string>();
        }
        return true;
    }

    // Whether `v` nests no deeper than `limit` arrays and objects; walked with a stack of its own.
    static bool WithinDepth(const nlohmann::json& v, int limit) {
        std::vector<std::pair<const nlohmann::json*, int>> pending{{&v, 0}};
        while (!pending.empty()) {
            auto [at, depth] = pending.back();
            pending.pop_back();
            if (!at->is_structured()) continue;
            if (depth + 1 > limit) return false;
            for (const auto& item : *at) pending.emplace_back(&item, depth + 1);
        }
        return true;
    }

    template <class Json, class T>
    static Json ToJson(const T& value) {
        if constexpr (JsonListed<T>) {
            Json out = Json::object();
            Write(out, value);
            return out;
        } else if constexpr (IsList<T>::value) {
            Json out = Json::array();
            for (const auto& item : value) out.push_back(ToJson<Json>(item));
            return out;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return value ? Json(*value) : Json();
        } else {
            return Json(value);
        }
    }
};

}  // namespace Keshgame

// Inside a record's body, after its members: they are read and written under their own names,
// in this order. The list's type is spelt out so that member functions above it can use it.
#define KESH_JSON_FIELDS(Record, ...)                                                                            \
    friend constexpr auto KeshJsonFields(const Record*)->decltype(KESH_JSON_FIELD_TUPLE_(Record, __VA_ARGS__)) { \
        return KESH_JSON_FIELD_TUPLE_(Record, __VA_ARGS__);                                                      \
    }                                                                                                            \
    friend void from_json(const nlohmann::json& j, Record& record) { ::Keshgame::JsonFields::Read(j, record); }
#define KESH_JSON_FIELD_TUPLE_(Record, ...) \
    std::tuple { KESH_FOR_EACH_(KESH_JSON_FIELD_ONE_, Record, __VA_ARGS__) }
#define KESH_JSON_FIELD_ONE_(Record, member) ::Keshgame::MakeJsonField(#member, &Record::member),

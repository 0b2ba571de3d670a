#pragma once
// Key records in JSON: a record is the object {"Text": its cell text, "ParserType": n}, written
// with the record's own parser type and read back through Init, so a record reads from JSON as it
// reads from its cell. Reading is lenient: a member that is missing or of another kind reads as
// the empty text and the normal parser type.

#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/data/JsonUtil.h"
#include "framework/tables/BaseKeyData.h"

namespace kesh {

template <class T>
requires std::is_base_of_v<BaseKeyData, T>
void to_json(nlohmann::json& j, const T& record) {
    j = nlohmann::json{{"Text", record.GetTableStringData(record.GetParserType())},
                       {"ParserType", static_cast<int>(record.GetParserType())}};
}

template <class T>
requires std::is_base_of_v<BaseKeyData, T>
void from_json(const nlohmann::json& j, T& record) {
    std::string text;
    int type = 0;
    if (j.is_object()) {
        auto member = j.find("Text");
        if (member != j.end() && member->is_string()) text = member->template get<std::string>();
        member = j.find("ParserType");
        if (member != j.end() && member->is_number_integer()) type = member->template get<int>();
    }
    record.Init(text, static_cast<BaseKeyData::ParserType>(type));
}

template <class T>
std::string BaseKeyData::ToJson(const T& value) {
    return Keshgame::JsonUtil::ToJson(value);
}

template <class T>
std::optional<T> BaseKeyData::FromJson(const std::string& text) {
    try {
        return Keshgame::JsonUtil::FromJson<T>(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // logged by the reader
    }
}

}  // namespace kesh

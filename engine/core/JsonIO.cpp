/*
 * Converts JSON text to values, and string dictionaries and records to text and back. Text goes
 * through ParseAs, which applies the shared depth limit and turns both a syntax error and
 * over-deep nesting into an empty optional. The dictionary and record readers build on Parse and
 * also refuse a top level that is not an object.
 */
#include "engine/core/JsonIO.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

namespace {
// Records hold plain values: references have nothing to resolve against.
struct PlainContext : ReadContext, WriteContext {
    void RequestRef(const Json&, const TypeInfo&, std::function<void(Object*)>) override {}
    Json WriteRef(const Object*) override { return Json(); }
};

template <class J>
std::optional<J> ParseAs(std::string_view text, bool quiet) {
    J j;
    try {
        if (!jsonio_detail::ParseBounded(text, j, JsonIO::MaxDepth)) {
            if (!quiet) Debug::LogError("JSON text nested deeper than " + std::to_string(JsonIO::MaxDepth) + " levels");
            return std::nullopt;
        }
    } catch (const nlohmann::json::exception&) {
        if (!quiet) Debug::LogError("malformed JSON text");
        return std::nullopt;
    }
    return j;
}
}  // namespace

std::optional<nlohmann::json> JsonIO::Parse(std::string_view text, bool quiet) {
    return ParseAs<nlohmann::json>(text, quiet);
}

std::optional<OrderedJson> JsonIO::ParseOrdered(std::string_view text, bool quiet) {
    return ParseAs<OrderedJson>(text, quiet);
}

StringDictionary JsonIO::ToStringDictionary(const nlohmann::json& j) {
    StringDictionary out;
    if (!j.is_object()) return out;
    // Strings are stored without quotes and anything else as its compact text: {"a":"x","b":[1,2]}
    // gives a = x and b = [1,2].
    for (auto& [key, value] : j.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return out;
}

std::optional<StringDictionary> JsonIO::ParseStringDictionary(std::string_view text) {
    auto j = Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    return ToStringDictionary(*j);
}

std::string JsonIO::WriteStringDictionary(const StringDictionary& dict) { return nlohmann::json(dict).dump(); }

std::string JsonIO::ToJson(const Record& record, bool pretty) {
    PlainContext ctx;
    // An indent of -1 makes nlohmann write everything on one line.
    return record.GetType().WriteFields(record, ctx).dump(pretty ? 2 : -1);
}

bool JsonIO::FromJson(std::string_view text, Record& record) {
    auto j = Parse(text);
    if (!j || !j->is_object()) return false;
    PlainContext ctx;
    // Refused text has already returned, so a false result leaves the record untouched.
    record.GetType().ReadFields(record, *j, ctx);
    return true;
}

}  // namespace kesh

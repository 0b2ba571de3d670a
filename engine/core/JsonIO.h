#pragma once
// JsonIO: the engine's JSON helper over nlohmann json. Parsing never throws; reading is lenient
// (a missing or mistyped field keeps its default); registered records read and write by their
// field names; ordered objects keep their keys in insertion order.

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/Record.h"

namespace kesh {

using OrderedJson = nlohmann::ordered_json;
using StringDictionary = std::map<std::string, std::string>;

// The outcome of reading JSON from a named source: the value, or why there is none.
struct JsonReadResult {
    std::optional<nlohmann::json> json;
    bool missing = false;  // the file does not exist or cannot be opened
    // "<source>:<line>:<column>: <reason>" for malformed text, "<source>: cannot read the file" when missing.
    std::string error;
    explicit operator bool() const { return json.has_value(); }
};

class JsonIO {
public:
    // Null on malformed text (logged as an error unless `quiet`).
    static std::optional<nlohmann::json> Parse(std::string_view text, bool quiet = false);
    static std::optional<OrderedJson> ParseOrdered(std::string_view text, bool quiet = false);

    // Text from `source` (a file name for messages); a syntax error names its line and column.
    // Inline so that the scene layer, which sits below this library, reads content with it.
    static JsonReadResult ParseNamed(std::string_view text, const std::string& source);
    // The whole file at `path`. Never logs: callers add what they were loading.
    static JsonReadResult ParseFile(const std::string& path);
    // 1-based line and column of byte offset `offset` in `text`.
    static std::pair<int, int> LineColumn(std::string_view text, size_t offset);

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

inline std::pair<int, int> JsonIO::LineColumn(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return {line, static_cast<int>(offset - lineStart) + 1};
}

inline JsonReadResult JsonIO::ParseNamed(std::string_view text, const std::string& source) {
    JsonReadResult r;
    try {
        r.json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts the byte it stopped at from 1; point at that byte.
        auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        std::string what = e.what();
        std::string reason = what;
        if (size_t at = what.find("column "); at != std::string::npos) {
            if (size_t colon = what.find(": ", at); colon != std::string::npos) reason = what.substr(colon + 2);
        } else if (size_t bracket = what.find("] "); bracket != std::string::npos) {
            reason = what.substr(bracket + 2);
        }
        r.error = source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + reason;
    } catch (const nlohmann::json::exception& e) {
        r.error = source + ": " + e.what();
    }
    return r;
}

inline JsonReadResult JsonIO::ParseFile(const std::string& path) {
    FileContent<std::string> text = FileRead::Text(path);
    if (!text) {
        JsonReadResult r;
        r.missing = text.missing;
        r.error = text.error;
        return r;
    }
    return ParseNamed(*text.value, path);
}

}  // namespace kesh

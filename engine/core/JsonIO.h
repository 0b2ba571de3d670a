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

#include "engine/core/JsonExtern.h"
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
    // Deepest nesting of arrays and objects any reader accepts: deeper text is refused before a
    // value is built, so nothing that copies, prints or compares a value can be driven into a deep
    // recursion by what it reads.
    static constexpr int MaxDepth = 256;

    // Null on malformed or too deeply nested text (logged as an error unless `quiet`).
    static std::optional<nlohmann::json> Parse(std::string_view text, bool quiet = false);
    static std::optional<OrderedJson> ParseOrdered(std::string_view text, bool quiet = false);

    // Text from `source` (a file name for messages); a syntax error names its line and column, and
    // nesting deeper than MaxDepth names the line and column where it passed the limit.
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

namespace jsonio_detail {
// Builds the value as nlohmann's own reader does, but stops at the first array or object deeper
// than the limit. The offset of the last token read is kept for the message.
template <class J>
class DepthLimitedSax : public nlohmann::detail::json_sax_dom_parser<J> {
    using Base = nlohmann::detail::json_sax_dom_parser<J>;

public:
    DepthLimitedSax(J& root, int limit) : Base(root, true), limit_(limit) {}
    bool start_object(std::size_t n) { return Enter() && Base::start_object(n); }
    bool start_array(std::size_t n) { return Enter() && Base::start_array(n); }
    bool end_object() { --depth_; return Base::end_object(); }
    bool end_array() { --depth_; return Base::end_array(); }
    bool tooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        if (++depth_ <= limit_) return true;
        tooDeep_ = true;
        return false;
    }
    int limit_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// Byte offset where nesting first passes `limit` (brackets inside strings skipped).
inline size_t DepthLimitOffset(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// Parses `text` into `out`; throws nlohmann's parse_error on malformed text and returns false
// (with `out` null) on text nested deeper than `limit`.
template <class J>
bool ParseBounded(std::string_view text, J& out, int limit) {
    DepthLimitedSax<J> sax(out, limit);
    bool ok = J::sax_parse(text, &sax);
    if (!ok || sax.tooDeep()) {
        out = J();
        return false;
    }
    return true;
}
}  // namespace jsonio_detail

inline JsonReadResult JsonIO::ParseNamed(std::string_view text, const std::string& source) {
    JsonReadResult r;
    try {
        nlohmann::json value;
        if (!jsonio_detail::ParseBounded(text, value, MaxDepth)) {
            auto [line, column] = LineColumn(text, jsonio_detail::DepthLimitOffset(text, MaxDepth));
            r.error = source + ":" + std::to_string(line) + ":" + std::to_string(column) +
                      ": nesting deeper than " + std::to_string(MaxDepth) + " levels";
            return r;
        }
        r.json = std::move(value);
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

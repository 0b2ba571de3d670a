#pragma once
// JsonUtil: objects to JSON text and back, with one error logger (JsonErrorLog) for every call.
// Records give nlohmann json's to_json / from_json. Malformed input is logged and then thrown on
// to the caller; the empty text reads as none.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Keshgame {

// The error trace of the JSON reader and writer: only error traces pass its filter, and each is
// written to the error log as "[<level>]<message>".
class JsonErrorLog {
public:
    enum class TraceLevel { Off = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };
    static constexpr TraceLevel LevelFilter = TraceLevel::Error;
    static const char* LevelName(TraceLevel level);
    void Trace(TraceLevel level, const std::string& message, const std::exception* error) const;
};

class JsonUtil {
public:
    // Without indentation; a map of strings becomes an object of string members.
    template <class T>
    static std::string ToJson(const T& value) {
        JsonErrorLog log;
        try {
            return nlohmann::json(value).dump();
        } catch (const std::exception& e) {
            log.Trace(JsonErrorLog::TraceLevel::Error, e.what(), &e);
            throw;
        }
    }
    // The untyped tree; none for the empty text. Throws nlohmann::json::exception on malformed text.
    static std::optional<nlohmann::json> FromJson(const std::string& text);
    // The object of type T; none for the empty text. Throws on malformed text or a mismatched shape.
    template <class T>
    static std::optional<T> FromJson(const std::string& text) {
        auto tree = FromJson(text);
        if (!tree) return std::nullopt;
        return FromTree<T>(*tree);
    }
    // The object of type T read from a tree; throws when the shape does not match.
    template <class T>
    static T FromTree(const nlohmann::json& tree) {
        JsonErrorLog log;
        try {
            return tree.get<T>();
        } catch (const std::exception& e) {
            log.Trace(JsonErrorLog::TraceLevel::Error, e.what(), &e);
            throw;
        }
    }
};

}  // namespace Keshgame

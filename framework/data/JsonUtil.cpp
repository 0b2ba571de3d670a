/*
 * Parses text into an untyped nlohmann tree, giving each parse failure one log line before the
 * same exception travels on to the caller.
 */
#include "framework/data/JsonUtil.h"

#include "engine/core/Debug.h"

namespace Keshgame {

const char* JsonErrorLog::LevelName(TraceLevel level) {
    switch (level) {
        case TraceLevel::Off:
            return "Off";
        case TraceLevel::Error:
            return "Error";
        case TraceLevel::Warning:
            return "Warning";
        case TraceLevel::Info:
            return "Info";
        case TraceLevel::Verbose:
            return "Verbose";
    }
    return "";
}

void JsonErrorLog::Trace(TraceLevel level, const std::string& message, const std::exception*) const {
    // Levels grow with verbosity, so Warning (2) exceeds the filter Error (1) and is dropped; Off
    // is 0 and would pass that comparison, hence its own test.
    if (level == TraceLevel::Off || level > LevelFilter) return;
    kesh::Debug::LogError(std::string("[") + LevelName(level) + "]" + message);
}

std::optional<nlohmann::json> JsonUtil::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    JsonErrorLog log;
    try {
        return nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        log.Trace(JsonErrorLog::TraceLevel::Error, e.what(), &e);
        throw;
    }
}

}  // namespace Keshgame

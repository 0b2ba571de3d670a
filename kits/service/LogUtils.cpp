#include "kits/service/LogUtils.h"

#include "engine/core/Debug.h"
#include "engine/platform/Regex.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

namespace {
constexpr const char* Stars = "******";
}

bool LogUtils::Enabled() {
    auto* config = ServiceConfig::Instance();
    return config && config->showLog;
}

void LogUtils::Log(std::string_view message, const Object* context) {
    if (!Enabled()) return;
    Debug::Log(MaskSecrets(message), context);
}

std::string LogUtils::MaskSecrets(std::string_view text) {
    // A JSON member: a string value (escapes included) or a bare number, literal or nested text.
    static const Regex jsonString(R"re(("[^"]*(?:password|token)[^"]*"\s*:\s*)"(?:[^"\\]|\\.)*")re", true);
    static const Regex jsonBare(R"re(("[^"]*(?:password|token)[^"]*"\s*:\s*)(?!["\s{\[])[^,}\]\s]+)re", true);
    // A query or form parameter.
    static const Regex query(R"re(((?:^|[?&])[^=&?#\s]*(?:password|token)[^=&?#\s]*=)[^&#\s]*)re", true);
    std::string out = jsonString.Replace(text, std::string("$1\"") + Stars + "\"");
    out = jsonBare.Replace(out, std::string("$1\"") + Stars + "\"");
    return query.Replace(out, std::string("$1") + Stars);
}

}  // namespace kesh

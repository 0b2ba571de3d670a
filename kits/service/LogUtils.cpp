/*
 * Writes the kit's information lines: without a ServiceConfig, or with showLog off, a message is
 * dropped before masking.
 */
#include "kits/service/LogUtils.h"

#include "engine/core/Debug.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

bool LogUtils::Enabled() {
    auto* config = ServiceConfig::Instance();
    return config && config->showLog;
}

void LogUtils::Log(std::string_view message, const Object* context) {
    if (!Enabled()) return;
    Debug::Log(Bounded(message), context);
}

}  // namespace kesh

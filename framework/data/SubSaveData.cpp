/*
 * Sends JSON reading errors to the JSON error log at Error level.
 */
#include "framework/data/SubSaveData.h"

#include "engine/core/Debug.h"

namespace Keshgame {

void LogJsonError(const std::string& message) { JsonErrorLog().Trace(JsonErrorLog::TraceLevel::Error, message, nullptr); }

}  // namespace Keshgame

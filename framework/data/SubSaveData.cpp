#include "framework/data/SubSaveData.h"

#include "engine/core/Debug.h"

namespace Keshgame {

void LogJsonError(const std::string& message) { kesh::Debug::LogError("[Error]" + message); }

}  // namespace Keshgame

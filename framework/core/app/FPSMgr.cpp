/*
 * Paces frames by a target rate read once at start, not by vertical sync.
 */
#include "framework/core/app/FPSMgr.h"

#include "engine/scene/Application.h"

namespace kesh {

void FPSMgr::Start() {
    Application::vSyncCount() = 0;
    Application::targetFrameRate() = Application::currentResolution().refreshRate;
}

}  // namespace kesh

KESH_TYPE(kesh::FPSMgr) {}

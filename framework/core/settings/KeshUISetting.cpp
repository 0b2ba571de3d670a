/*
 * Loads the UI settings asset on first request and hands out that same instance for the rest of
 * the run; after a failed load it returns null and tries again on the next call.
 */
#include "framework/core/settings/KeshUISetting.h"

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"

namespace kesh {

KeshUISetting* KeshUISetting::Instance() {
    if (!instance()) instance() = Ptr<KeshUISetting>(Resources::Load<KeshUISetting>("KeshUISetting"));
    if (!instance()) Debug::LogError("项目未设置KeshUISetting");
    return instance().get();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshUISetting) { KESH_FIELDS(kesh::KeshUISetting, viewFolder, windowFolder, viewCfgs, windowCfgs); }

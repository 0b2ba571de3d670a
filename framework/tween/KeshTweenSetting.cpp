#include "framework/tween/KeshTweenSetting.h"

#include "engine/core/Debug.h"

namespace kesh {

KeshTweenSetting* KeshTweenSetting::Load() {
    instance() = Resources::Load<KeshTweenSetting>("KeshTweenSetting");
    // Asked for on every tween step: a file that is there but broken was reported once already.
    if (!instance() && !Resources::LoadFailed("KeshTweenSetting", KeshTweenSetting::StaticType()))
        Debug::LogError("项目未设置KeshTweenSetting");
    return instance().get();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshTweenSetting) { KESH_FIELDS(kesh::KeshTweenSetting, justEnableOnEditor, timeScale, ignoreTimeType); }

#include "framework/tween/KeshTweenSetting.h"

#include "engine/core/Debug.h"

namespace kesh {

KeshTweenSetting* KeshTweenSetting::Load() {
    instance = Resources::Load<KeshTweenSetting>("KeshTweenSetting");
    if (!instance) Debug::LogError("项目未设置KeshTweenSetting");
    return instance.get();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshTweenSetting) {
    t.Field("justEnableOnEditor", &kesh::KeshTweenSetting::justEnableOnEditor);
    t.Field("timeScale", &kesh::KeshTweenSetting::timeScale);
    t.Field("ignoreTimeType", &kesh::KeshTweenSetting::ignoreTimeType);
}

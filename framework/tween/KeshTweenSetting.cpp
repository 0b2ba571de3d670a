#include "framework/tween/KeshTweenSetting.h"

#include "engine/core/Debug.h"

namespace kesh {

KeshTweenSetting* KeshTweenSetting::Instance() {
    if (!instance) instance = Resources::Load<KeshTweenSetting>("KeshTweenSetting");
    if (!instance) Debug::LogError("项目未设置KeshTweenSetting");
    return instance.get();
}

bool KeshTweenSetting::IsEnable() {
    KeshTweenSetting* setting = Instance();
    return setting && !setting->justEnableOnEditor;
}

void KeshTweenSetting::CheckIgnoreTimeScale(bool& ignoreTimeScale) {
    if (!IsEnable()) return;
    IgnoreTimeType type = instance->ignoreTimeType;
    if (type != IgnoreTimeType::DontChanged) ignoreTimeScale = type == IgnoreTimeType::ForceIgnoreTimeScale;
}

void KeshTweenSetting::CheckDeltaTime(float& delta) {
    if (IsEnable() && instance->timeScale != 1) delta *= instance->timeScale;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshTweenSetting) {
    t.Field("justEnableOnEditor", &kesh::KeshTweenSetting::justEnableOnEditor);
    t.Field("timeScale", &kesh::KeshTweenSetting::timeScale);
    t.Field("ignoreTimeType", &kesh::KeshTweenSetting::ignoreTimeType);
}

#pragma once
// KeshTweenSetting: the project-wide tween settings asset ("KeshTweenSetting" in the resources).
// Once enabled it can force every tween's time-scale flag and scale tween time.

#include "engine/core/Object.h"
#include "engine/scene/Resources.h"

namespace kesh {

class KeshTweenSetting : public ScriptableObject {
    KESH_OBJECT(KeshTweenSetting, ScriptableObject)
public:
    enum class IgnoreTimeType { DontChanged, ForceIgnoreTimeScale, ForceDontIgnoreTimeScale };

    // While true the settings take no effect (there is no editor to limit them to).
    bool justEnableOnEditor = true;
    float timeScale = 1;
    IgnoreTimeType ignoreTimeType = IgnoreTimeType::DontChanged;

    // The loaded asset; none, with an error on every access, while the resources lack it.
    static KeshTweenSetting* Instance();
    static bool IsEnable();
    static void CheckIgnoreTimeScale(bool& ignoreTimeScale);
    static void CheckDeltaTime(float& delta);

private:
    static inline Ptr<KeshTweenSetting> instance;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshTweenSetting::IgnoreTimeType, "DontChanged", "ForceIgnoreTimeScale", "ForceDontIgnoreTimeScale")

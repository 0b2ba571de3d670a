#pragma once
// KeshTweenSetting: the project-wide tween settings asset ("KeshTweenSetting" in the resources).
// Once enabled it can force every tween's time-scale flag and scale tween time.

#include "engine/core/Object.h"
#include "engine/core/RunState.h"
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
    static KeshTweenSetting* Instance() {
        KeshTweenSetting* cached = instance().get();
        return cached ? cached : Load();
    }
    static bool IsEnable() {
        KeshTweenSetting* setting = Instance();
        return setting && !setting->justEnableOnEditor;
    }
    // Forces the flag when enabled and told to.
    static void CheckIgnoreTimeScale(bool& ignoreTimeScale) {
        if (!IsEnable() || instance()->ignoreTimeType == IgnoreTimeType::DontChanged) return;
        ignoreTimeScale = instance()->ignoreTimeType == IgnoreTimeType::ForceIgnoreTimeScale;
    }
    // Scales the delta when enabled.
    static void CheckDeltaTime(float& delta) {
        if (IsEnable() && instance()->timeScale != 1) delta *= instance()->timeScale;
    }

private:
    static KeshTweenSetting* Load();
    static Ptr<KeshTweenSetting>& instance() { return Run().instance; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<KeshTweenSetting> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::KeshTweenSetting::IgnoreTimeType, "DontChanged", "ForceIgnoreTimeScale", "ForceDontIgnoreTimeScale")

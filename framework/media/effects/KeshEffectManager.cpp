#include "framework/media/effects/KeshEffectManager.h"

#include "engine/core/Debug.h"
#include "engine/core/RunState.h"
#include "framework/core/app/KeshModule.h"

namespace kesh {

namespace {

// The run's share of the effects: made at the engine's start, it gives the logic module its
// effects. Whether a missing effect of each kind was reported in this run (once: every level
// entered plays the hole effect).
struct EffectRun {
    EffectRun();
    bool holeReported = false;
    bool darkReported = false;
};

EffectRun& EffectsRun() { return RunState::Get<EffectRun>(); }

// The logic module's effect, when it is of the right kind; a missing one finishes at once.
template <class T>
T* ModuleEffect(BaseObject* effect, const char* which, bool& reported) {
    T* typed = dynamic_cast<T*>(effect);
    if (!typed && !reported) {
        reported = true;
        Debug::LogWarning(std::string("LogicModule: 没有设置") + which);
    }
    return typed;
}

void InstallLogicModuleEffects() {
    LogicModule::effects().isRunning = &KeshEffectManager::IsRunning;
    LogicModule::effects().playHole = [](BaseObject* effect, bool isForward, bool strong, std::function<void()> finish) {
        HoleEffect* hole = ModuleEffect<HoleEffect>(effect, "holeEffect", EffectsRun().holeReported);
        if (!hole) {
            if (finish) finish();
            return;
        }
        hole->isForward = isForward;
        KeshEffectManager::Play(hole, strong, std::move(finish));
    };
    LogicModule::effects().playDark = [](BaseObject* effect, float duration, bool toDark, bool strong, std::function<void()> finish) {
        DarkSwithEffect* dark = ModuleEffect<DarkSwithEffect>(effect, "darkEffect", EffectsRun().darkReported);
        if (!dark) {
            if (finish) finish();
            return;
        }
        dark->effectDuration = duration;
        dark->toDark = toDark;
        KeshEffectManager::Play(dark, strong, std::move(finish));
    };
    LogicModule::effects().stopDark = [](BaseObject* effect) {
        if (auto* dark = dynamic_cast<DarkSwithEffect*>(effect)) dark->StopEffect();
    };
}

EffectRun::EffectRun() { InstallLogicModuleEffects(); }

}  // namespace

// Part of the library's registration.
void RegisterEffectManagerRun() {
    RunState::Register<KeshEffectManager::RunData>();
    RunState::Register<EffectRun>();
}

void KeshEffectManager::Play(BaseKeshEffect* effect, bool strong, std::function<void()> finishHandle) {
    if (!effect) return;
    if (IsRunning()) {
        if (!strong) return;
        Clean();
    }
    currentEffect() = Ptr<BaseKeshEffect>(effect);
    Ptr<BaseKeshEffect> played(effect);
    effect->PlayEffect([played, finish = std::move(finishHandle)] {
        if (currentEffect() == played) currentEffect() = nullptr;
        if (finish) finish();
    });
}

void KeshEffectManager::Clean() {
    if (!currentEffect()) return;
    Ptr<BaseKeshEffect> effect = currentEffect();
    currentEffect() = nullptr;
    effect->CleanEffect();
}

void KeshEffectManager::Internal_Stopped(BaseKeshEffect* effect) {
    if (currentEffect() && currentEffect().get() == effect) currentEffect() = nullptr;
}

}  // namespace kesh

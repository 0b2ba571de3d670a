#pragma once
// KeshEffectManager: runs at most one scene-switch effect at a time. A play while one runs is
// dropped (its finish never comes) unless it is strong, which cleans the running one first. The
// finish given to a play runs after the effect has left the manager, so it may start the next.

#include <functional>

#include "engine/core/RunState.h"
#include "framework/media/effects/BaseKeshEffect.h"

namespace kesh {

class KeshEffectManager {
public:
    static bool IsRunning() { return static_cast<bool>(currentEffect()); }
    static BaseKeshEffect* Current() { return currentEffect().get(); }
    static void Play(BaseKeshEffect* effect, std::function<void()> finishHandle) { Play(effect, false, std::move(finishHandle)); }
    static void Play(BaseKeshEffect* effect, bool strong, std::function<void()> finishHandle);
    // The current effect drops its finish and stops; none is current afterwards.
    static void Clean();

    // A stopped effect gives no finish: it leaves the manager here.
    static void Internal_Stopped(BaseKeshEffect* effect);

private:
    static Ptr<BaseKeshEffect>& currentEffect() { return Run().currentEffect; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<BaseKeshEffect> currentEffect;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

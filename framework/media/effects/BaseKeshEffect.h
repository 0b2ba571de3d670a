#pragma once
// BaseKeshEffect: a full-screen scene-switch effect, played with a finish callback, stopped (the
// callback is kept) or cleaned (the callback is dropped). DarkSwithEffect fades the whole screen
// through the root object's camera fade; HoleEffect shows its own object and plays a tween group.

#include <functional>

#include "framework/core/app/BaseObject.h"

namespace kesh {

class KeshPlayTween;

class BaseKeshEffect : public BaseObject {
    KESH_OBJECT(BaseKeshEffect, BaseObject)
public:
    using FinishHandle = std::function<void()>;

    FinishHandle finishHandle;

    void PlayEffect(FinishHandle finish);
    // Stops the effect; no finish follows, and the effect manager no longer counts it as running.
    void StopEffect();
    void CleanEffect();
    // The finish: OnFinishHandle, then the finish callback (kept, so a second finish calls it again).
    void Finished();

    virtual void OnPlayHandle() = 0;
    virtual void OnStopHandle() = 0;
    virtual void OnFinishHandle() {}
};

class DarkSwithEffect : public BaseKeshEffect {
    KESH_OBJECT(DarkSwithEffect, BaseKeshEffect)
public:
    float effectDuration = 0.2f;  // seconds
    bool toDark = true;

    // Without a root object or its camera fade the effect finishes at once.
    void OnPlayHandle() override;
    void OnStopHandle() override;
};

class HoleEffect : public BaseKeshEffect {
    KESH_OBJECT(HoleEffect, BaseKeshEffect)
public:
    Ptr<KeshPlayTween> playTween;
    bool isForward = false;
    // The finish step is on playTween's finished callbacks.
    bool addListenered = false;

    // Without a tween player the effect shows itself and finishes at once.
    void OnPlayHandle() override;
    void OnStopHandle() override;
    void Show(bool show);

private:
    void OnTweenFinished();
};

}  // namespace kesh

#pragma once
// CameraFade: the full-screen overlay that fades the whole picture between clear and dark. A new
// fade or a stop kills the running one without its completion; a dark overlay stays active (and
// blocks the view) until a fade to clear ends.

#include <functional>

#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class CameraFade : public BaseObject {
    KESH_OBJECT(CameraFade, BaseObject)
public:
    using CompleteHandle = std::function<void()>;

    bool IsDark() const { return isShow; }
    bool IsBusy() const { return _isBusy; }

    void DarkToLight(float seconds, CompleteHandle complete = nullptr);
    void LightToDark(float seconds, CompleteHandle complete = nullptr);
    void HalfDarkToLight(float seconds, CompleteHandle complete = nullptr) { DarkToLight(seconds, std::move(complete)); }
    void LightToHalfDark(float seconds, CompleteHandle complete = nullptr);
    void StopEffect();
    void ShowTarget(bool show);
    CanvasGroup* Group() const { return _canvasGroup.get(); }

    void OnReadyAwake() override;
    void OnDestroyed() override;

private:
    void Fade(float endAlpha, float seconds, CompleteHandle complete);
    void OnFadeComplete();

    Ptr<CanvasGroup> _canvasGroup;
    CompleteHandle completeHandle;
    bool isShow = false;
    bool _isBusy = false;
};

}  // namespace kesh

#pragma once
// Screen adaptation: CameraAdaption fits the world camera's orthographic size and CanvasAdaption
// the root canvas's scaler to the design size of KeshSetting; both re-fit on the framework event
// "UpdateAdaption" (and stop listening when destroyed). FullSizeFitter keeps a UI rectangle as large as the root canvas plus margins.

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

// Design size and orientation, from KeshSetting (1920 x 1080 landscape without it).
struct DesignSize {
    float width = 1920, height = 1080;
    bool isLandscape = true;
    static DesignSize Current();
};

// The camera size and canvas match for a screen, by the fit rule of the design orientation.
struct ScreenFit {
    float orthographicSize = 5.4f;
    float matchWidthOrHeight = 0;
    static ScreenFit For(const DesignSize& design, float screenWidth, float screenHeight);
};

class CameraAdaption : public BaseObject {
    KESH_OBJECT(CameraAdaption, BaseObject)
public:
    bool refreshRightNow = false;

    float CameraSize() const { return cameraSize; }
    bool IsInit() const { return cameraSize > 0; }
    Camera* GetCamera() const { return thisCamera.get(); }
    void RefreshPos();

    void OnReadyAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    Ptr<Camera> thisCamera;
    float cameraSize = 0;
};

class CanvasAdaption : public BaseObject {
    KESH_OBJECT(CanvasAdaption, BaseObject)
public:
    void Refresh();
    CanvasScaler* Scaler() const { return canvasScaler.get(); }

    void OnReadyAwake() override;
    void OnDestroyed() override;

private:
    Ptr<CanvasScaler> canvasScaler;
};

enum class ExcuteCondition { onStart = 0, onEnable = 1, onUpdate = 2 };

class FullSizeFitter : public BaseObject {
    KESH_OBJECT(FullSizeFitter, BaseObject)
public:
    ExcuteCondition excuteCondition = ExcuteCondition::onUpdate;
    float expandX = 0;
    float expandY = 0;

    void UpdateSize();

    void OnStart() override;
    void OnEnabled() override;
    void Update() override;
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ExcuteCondition, "onStart", "onEnable", "onUpdate");

#pragma once
// CameraFollow: a world camera that follows a target with a dead zone, eased movement and eased
// orthographic size, inside an optional walk zone. CameraProperty is one set of its parameters.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/render/Camera.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class Collider2D;

class CameraProperty : public Record {
    KESH_OBJECT(CameraProperty, Record)
public:
    Ptr<GameObject> target;
    float tweenSpeed = 5;
    Vector3 distanceToTarget{0, 0, -10};
    bool distanceWithFace = false;
    bool overrideDeadZone = false;
    Vector2 deadZone{2, 2};
    float camSize = 0;
    float camSizeSpeed = 0;
    std::function<void()> followFinish;
};

class CameraFollow : public BaseObject {
    KESH_OBJECT(CameraFollow, BaseObject)
public:
    Ptr<GameObject> target;
    float tweenSpeed = 5;
    float camSizeSpeed = 5;
    Vector3 distanceToTarget{0, 0, -10};
    bool distanceWithFace = false;
    Vector2 deadZone{2, 2};
    bool followX = true, followY = true, followZ = true;
    // Margins of the walk zone: x to the left, width to the right, height downwards, y upwards.
    Rect showArea;
    Ptr<Camera> thisCamera;

    void SetDefaultProperty(const CameraProperty& property);
    void SetProperty(const CameraProperty& property);
    void ResetToDefaultProperty() { SetProperty(defaultProperty); }
    void UpdateCameraSize(float size, float sizeSpeed, bool useTween);
    void UpdateCameraSize(float size);
    void UpdateCameraSizeNow();
    // The collider's bounds become the walk zone (enabling the component); none clears it and
    // disables the component.
    void UpdateWalkZone(Collider2D* zone, bool resetPosition);
    void Release(bool resetPosition);
    void SetToEndPositionNow() { Step(false, 0); }
    // Half the view's width and height in world units.
    float DevWidth() const;
    float DevHeight() const;

    const Vector2& ScrollPos() const { return scrollPos; }
    const Rect& WalkZone() const { return walkZone; }
    float TargetCamSize() const { return camSize; }

    void OnReadyAwake() override;
    void FixedUpdate() override;

private:
    void Step(bool eased, float stepTime);

    Vector2 scrollPos;
    Rect walkZone;
    Vector3 cachePos;
    float camSize = 0;
    float _camSizeSpeed = 5;
    bool _needUpCamSize = false;
    CameraProperty defaultProperty;
    std::function<void()> followFinish;
};

}  // namespace kesh

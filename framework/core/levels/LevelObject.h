#pragma once
// LevelObject: the base of a level's top object (hides its placeholder when created).
// Logo_Health: the health-notice scene object that moves on to a named scene.

#include <string>

#include "framework/core/app/BaseObject.h"

namespace kesh {

class CameraFade;

class LevelObject : public BaseObject {
    KESH_OBJECT(LevelObject, BaseObject)
public:
    Ptr<GameObject> fakieObj;

    void OnReadyAwake() override;
};

class Logo_Health : public BaseObject {
    KESH_OBJECT(Logo_Health, BaseObject)
public:
    Ptr<CameraFade> cameraFade;
    Ptr<GameObject> health;
    std::string nextLevel;

    void OnAwake() override;
    void OnStart() override;
    // Shows the notice, fades in, waits 5 s, fades out and moves on.
    void StartDismiss();
    void Dismiss();
};

}  // namespace kesh

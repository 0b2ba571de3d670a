/*
 * Hides a level's placeholder on waking and moves the health-notice scene on to the next one.
 * OnStart goes there directly; StartDismiss takes the longer way through the fades and Dismiss.
 */
#include "framework/core/levels/LevelObject.h"

#include "framework/core/display/CameraFade.h"
#include "framework/core/levels/KeshSceneManager.h"

namespace kesh {

void LevelObject::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    if (fakieObj) fakieObj->SetActive(false);
}

void Logo_Health::OnAwake() {
    if (health) health->SetActive(false);
}

void Logo_Health::OnStart() { KeshSceneManager::GotoScene(nextLevel); }

void Logo_Health::StartDismiss() {
    if (health) health->SetActive(true);
    // The fade may outlast this object, so the callback holds a Ptr and tests it before use.
    Ptr<Logo_Health> self(this);
    auto shown = [self] {
        if (self) self->Invoke("Dismiss", 5);
    };
    if (cameraFade)
        cameraFade->DarkToLight(1, shown);
    else
        shown();
}

void Logo_Health::Dismiss() {
    // The callback captures a copy of the name, so it does not need this object to be alive.
    std::string next = nextLevel;
    if (cameraFade)
        cameraFade->LightToDark(1, [next] { KeshSceneManager::GotoScene(next); });
    else
        KeshSceneManager::GotoScene(next);
}

}  // namespace kesh

KESH_TYPE(kesh::LevelObject) { KESH_FIELDS(kesh::LevelObject, fakieObj); }
KESH_TYPE(kesh::Logo_Health) {
    KESH_FIELDS(kesh::Logo_Health, cameraFade, health, nextLevel);
    t.Method("StartDismiss", &kesh::Logo_Health::StartDismiss);
    t.Method("Dismiss", &kesh::Logo_Health::Dismiss);
}

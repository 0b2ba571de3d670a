#include "game/screens/LoadingTip.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

LoadingTip* LoadingTip::Instance() {
    KeshManager* root = KeshManager::Current();
    return GUIControl::SingletonComponent<LoadingTip>(templatePath, root ? root->uiParent.get() : nullptr);
}

namespace {

// A load that fails after the fade leaves no overlay over the room that stays.
void HideTipAfterFailedLoad() {
    if (LoadingTip* tip = LoadingTip::Instance()) tip->gameObject()->SetActive(false);
}

}  // namespace

void LoadingTip::Open(float duration, std::function<void()> action) {
    KeshManager* root = KeshManager::Current();
    if (root) {
        root->onLoadFailed.Remove(Delegate<void()>(&HideTipAfterFailedLoad));
        root->onLoadFailed.Add(Delegate<void()>(&HideTipAfterFailedLoad));
    }
    // Shown before the caller goes on: a load it starts may fail at once.
    if (LoadingTip* tip = Instance()) tip->gameObject()->SetActive(true);
    // Without a fade to wait for, the caller goes on at once instead of waiting for ever.
    if (root && root->GetCameraFade())
        root->LightToDark(duration, std::move(action));
    else if (action)
        action();
}

void LoadingTip::Close(float duration) {
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(duration);
    if (LoadingTip* tip = Instance()) tip->gameObject()->SetActive(false);
}

}  // namespace kesh

KESH_TYPE(kesh::LoadingTip) {}

/*
 * Walks through the listed scenes in one coroutine: fade out, wait for any running load, go to the
 * level, wait again, hold, capture. The fade back in is not part of that routine; OnLevelLoaded
 * does it from the level-loaded event.
 */
#include "app/demo/DemoTour.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/render/Screenshot.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"

namespace kesh::demo {

namespace {
constexpr float kFadeOut = 0.25f;
}

void DemoTour::Start() {
    // Added before the early returns, so levels are also lit up when no tour runs.
    KeshManager::On_LevelLoadedHandle().Add(Delegate<void(std::string)>(this, &DemoTour::OnLevelLoaded));
    if (scenes.empty()) return;
    if (!KeshManager::Current()) {
        Debug::LogError("demo tour: no root object");
        return;
    }
    StartCoroutine(Tour());
}

void DemoTour::OnDestroy() { KeshManager::On_LevelLoadedHandle().Remove(Delegate<void(std::string)>(this, &DemoTour::OnLevelLoaded)); }

void DemoTour::OnLevelLoaded(std::string) {
    // The logic module takes over the entry when there is one; otherwise the root lightens the
    // screen, but only if it is dark.
    if (LogicModule* logic = LogicModule::Instance())
        logic->LevelEntered();
    else if (KeshManager* root = KeshManager::Current(); root && root->IsCameraFadeDark())
        root->DarkToLight(0.5f);
}

Routine DemoTour::Tour() {
    do {
        for (const std::string& name : scenes) {
            KeshManager* root = KeshManager::Current();
            if (!root) co_return;
            if (root->GetCameraFade()) {
                auto faded = std::make_shared<bool>(false);
                root->LightToDark(kFadeOut, [faded] { *faded = true; });
                while (!*faded) co_await NextFrame{};
            }
            // A level change of the shown level may still be loading.
            while (KeshManager::IsLoading()) co_await NextFrame{};
            // The root object may have gone during the wait, so it is fetched again after each
            // one.
            root = KeshManager::Current();
            if (!root) co_return;
            root->GotoLevel(name);
            while (KeshManager::IsLoading()) co_await NextFrame{};
            root = KeshManager::Current();
            if (!root) co_return;
            if (root->CurrentLevel() != name) continue;  // the load failed and was logged
            Debug::Log("demo tour: " + name);
            // The fade-out counts towards the time: 2 seconds leave a wait of 1.75, and anything
            // under 0.25 leaves none.
            co_await WaitForSeconds{std::max(0.f, secondsEach - kFadeOut)};
            Screenshot::CaptureToFolder(name);
        }
    } while (loop);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::DemoTour) { KESH_FIELDS(kesh::demo::DemoTour, scenes, secondsEach, loop); }

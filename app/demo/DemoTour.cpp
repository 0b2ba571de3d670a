#include "app/demo/DemoTour.h"

#include "engine/core/Debug.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"

namespace kesh::demo {

void DemoTour::Start() {
    if (!scenes.empty()) StartCoroutine(Tour());
}

Routine DemoTour::Tour() {
    do {
        for (const std::string& name : scenes) {
            auto load = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
            if (!load) continue;
            co_await load;
            Debug::Log("demo tour: " + name);
            co_await WaitForSeconds{secondsEach};
            Screenshot::CaptureToFolder(name);
            if (auto unload = SceneManager::UnloadSceneAsync(name)) co_await unload;
        }
    } while (loop);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::DemoTour) {
    t.Field("scenes", &kesh::demo::DemoTour::scenes);
    t.Field("secondsEach", &kesh::demo::DemoTour::secondsEach);
    t.Field("loop", &kesh::demo::DemoTour::loop);
}

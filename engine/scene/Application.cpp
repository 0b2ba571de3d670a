#include "engine/scene/Application.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace kesh {

namespace {
template <class F>
void ForEachActiveBehaviour(F&& fn) {
    std::vector<Ptr<MonoBehaviour>> all;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (auto& c : go->Components())
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->enabled()) all.emplace_back(mb);
        for (Transform* t : go->transform()->Children()) walk(t->gameObject());
    };
    for (auto& s : SceneList::All())
        for (GameObject* r : s->roots) walk(r);
    for (auto& b : all)
        if (b) fn(*b);
}
}  // namespace

void Application::Quit(int exitCode) {
    if (exitCode != 0) exitCode_ = exitCode;
    if (quitRequested) return;
    quitRequested = true;
    ForEachActiveBehaviour([](MonoBehaviour& b) { b.OnApplicationQuit(); });
    quitting.Invoke();
}

std::string Application::temporaryCachePath() {
    std::error_code ec;
    return (std::filesystem::temp_directory_path(ec) / "kesh").string();
}

void Application::Internal_SetFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    ForEachActiveBehaviour([hasFocus](MonoBehaviour& b) { b.OnApplicationFocus(hasFocus); });
    focusChanged.Invoke(hasFocus);
}

void Application::Internal_SetPause(bool isPaused) {
    if (paused == isPaused) return;
    paused = isPaused;
    ForEachActiveBehaviour([isPaused](MonoBehaviour& b) { b.OnApplicationPause(isPaused); });
}

void Application::Internal_RaiseLowMemory() {
    Debug::Log("low memory");
    lowMemory.Invoke();
}

void Application::Internal_SetPaths(const std::string& content, const std::string& data) {
    contentPath = content;
    dataPath_ = data;
}

void Application::Internal_Reset() {
    focused = true;
    paused = false;
    quitRequested = false;
    exitCode_ = 0;
}

}  // namespace kesh

/*
 * Owns the loaded scenes in one list, with plain pointers marking the active and the persistent
 * one. Templates live outside that list, so All and Find don't meet them. The state is built on
 * first use.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace kesh {

namespace {
struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    Scene* persistent = nullptr;
    std::unique_ptr<Scene> templates;
    // Starts at 1 because handle 0 marks an invalid scene.
    int nextHandle = 1;
};
SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

Scene* SceneList::Active() {
    if (!S().active) S().active = Create("Untitled");
    return S().active;
}

Scene* SceneList::ActiveIfAny() { return S().active; }
Scene* SceneList::PersistentIfAny() { return S().persistent; }

// Passing null makes the next Active() create a new scene.
void SceneList::SetActive(Scene* scene) { S().active = scene; }

const std::vector<std::unique_ptr<Scene>>& SceneList::All() { return S().scenes; }

Scene* SceneList::Create(const std::string& name) {
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->handle = S().nextHandle++;
    scene->isLoaded = true;
    Scene* raw = scene.get();
    S().scenes.push_back(std::move(scene));
    return raw;
}

void SceneList::Remove(Scene* scene) {
    auto& v = S().scenes;
    // Both pointers are cleared before the erase frees the scene they may point to.
    if (S().active == scene) S().active = nullptr;
    if (S().persistent == scene) S().persistent = nullptr;
    std::erase_if(v, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (!S().active) {
        // The loop runs to the end, so the last scene that isn't the persistent one becomes
        // active; if there is none, active stays null.
        for (auto& s : v)
            if (s.get() != S().persistent) S().active = s.get();
    }
}

Scene* SceneList::Find(const std::string& name) {
    for (auto& s : S().scenes)
        if (s->name == name) return s.get();
    return nullptr;
}

Scene* SceneList::Persistent() {
    if (!S().persistent) {
        Scene* active = S().active;
        S().persistent = Create("DontDestroyOnLoad");
        // Keep it first so iteration order stays stable.
        auto& v = S().scenes;
        // Turns [A, B, P] into [P, A, B]; the scenes themselves don't move, so pointers to them
        // hold.
        std::rotate(v.begin(), v.end() - 1, v.end());
        S().active = active;
    }
    return S().persistent;
}

Scene* SceneList::Templates() {
    if (!S().templates) {
        S().templates = std::make_unique<Scene>();
        S().templates->name = "Templates";
        S().templates->handle = -1;
        S().templates->isLoaded = false;
    }
    return S().templates.get();
}

// The handle counter runs on, so old handles aren't given out again. The template scene survives
// with its roots emptied.
void SceneList::Internal_Clear() {
    S().scenes.clear();
    S().active = nullptr;
    S().persistent = nullptr;
    if (S().templates) S().templates->roots.clear();
}

}  // namespace kesh

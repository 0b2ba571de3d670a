#pragma once
// Bytes as an input script: parsed, then played for a few frames on a scene of its own with a
// camera and one object for points and paths to find. Needs an initialised engine; a played
// screenshot lands in the data folder.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/testing/ScriptRunner.h"

namespace kesh::fuzz {

// Frames a script plays at most: enough for a few steps, a drag or a short wait.
inline constexpr int ScriptFrames = 12;

// True when the bytes parsed as a script (and so were played).
inline bool PlayScriptBytes(std::string_view bytes) {
    if (Application::QuitRequested()) {
        // An earlier script quit or failed, which ends its run: this one plays in a new run.
        const EngineConfig config = Engine::Config();
        Engine::Shutdown();
        Engine::Init(config);
    }
    Scene* before = SceneList::ActiveIfAny();
    Scene* scene = SceneList::Create("FuzzScript");
    SceneList::SetActive(scene);
    GameObject* cam = GameObject::Create("Cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    GameObject::Create("Box");
    bool parsed = false;
    {
        ScriptRunner runner;
        parsed = runner.Load(std::string(bytes), "fuzz.txt");
        if (parsed) runner.RunToEnd(ScriptFrames);
    }
    for (GameObject* root : std::vector<GameObject*>(scene->roots)) DestroyImmediate(root);
    if (before) SceneList::SetActive(before);
    SceneList::Remove(scene);
    return parsed;
}

}  // namespace kesh::fuzz

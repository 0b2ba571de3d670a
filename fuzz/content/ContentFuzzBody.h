#pragma once
// Bytes as a scene or template document: parsed, built, stepped one frame and torn down. Needs
// an initialised engine. Shared by the fuzz target and the corpus test.

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/platform/JsonIO.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"

namespace kesh::fuzz {

// True when the bytes were a JSON document (and so were built).
inline bool BuildContentBytes(std::string_view bytes) {
    JsonReadResult read = JsonIO::ParseNamed(bytes, "fuzz.json");
    if (!read) return false;
    Scene* scene = SceneList::Create("Fuzz");
    SceneList::SetActive(scene);
    ContentReader::BuildScene(*read.json, scene, "fuzz.json");
    GameObject* tpl = ContentReader::BuildTemplate(*read.json, "fuzz template");
    // The copier reads what the writer made of the built objects.
    if (!scene->roots.empty()) Instantiate(scene->roots.front());
    Engine::Step(1);
    for (GameObject* root : std::vector<GameObject*>(scene->roots)) DestroyImmediate(root);
    if (tpl) DestroyImmediate(tpl);
    SceneList::Remove(scene);
    return true;
}

}  // namespace kesh::fuzz

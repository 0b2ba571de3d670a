#pragma once
// ContentReader: builds objects from scene and template documents (one JSON format for both)
// and copies live objects (Instantiate).
//
// A document is {"objects": [object...]} (a scene) or {"root": object} (a template). An object:
//   {"id": 1, "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
//    "transform": {"position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z]},
//    "rectTransform": {"anchorMin": [..], "anchorMax": [..], "anchoredPosition": [..], "sizeDelta": [..], "pivot": [..]},
//    "components": [{"type": "Door", "id": 2, "enabled": true, "fields": {...}}],
//    "children": [object...]}
// or {"template": "Prefabs/Door", ...overrides of name, active, transform}.
// A reference field holds {"ref": id} (an object or component of the document), or an asset
// path ("Images/door" or {"asset": "Images/door"}).
//
// Every read is checked. A value of the wrong kind in an object or component (a name that is no
// string, a component that is no object ...) logs one error naming the file, the JSON pointer of
// the value and the object, and skips that object (with its children) or component; the rest
// loads. A component or settings field of the wrong kind, or one its type does not have, logs a
// warning and keeps its default.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace kesh {

class Scene;

class ContentReader {
public:
    // Builds a scene document's objects as roots of `scene`, then activates them.
    static std::vector<GameObject*> BuildScene(const Json& doc, Scene* scene, const std::string& source);
    // Builds a template (inactive for the lifecycle, held in the template scene).
    static GameObject* BuildTemplate(const Json& doc, const std::string& source);
    // Reads fields of an asset or other object outside any document (asset paths only).
    // `pointer` is where `fields` sits in its file, for messages.
    static void ReadObjectFields(Reflectable& target, const Json& fields, const std::string& source, const std::string& pointer = "");

    // Logs a content error and counts it. Loaders of content files report through it too.
    static void ReportError(const std::string& text);
    // Content errors since start-up or the last reset (a run that had any has failed).
    static int ErrorCount();
    static void ResetErrorCount();

    // Deep copy of `original` under `parent` (the active scene's root when null), keeping its
    // local placement; references inside the copied hierarchy point into the copy.
    static GameObject* Copy(const GameObject& original, Transform* parent, bool worldPositionStays, const std::string& nameSuffix = "");
};

// Instantiate, as the content's engine offers it.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy whose root starts inactive whatever the original's own state, so that its creation hooks
// wait for its first SetActive(true); the original is left as it was.
GameObject* InstantiateInactive(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    if (!original) return nullptr;
    const GameObject* go = original->gameObject();
    // Find which of the object's components of this type it is, to return its copy.
    auto same = go->template GetComponents<T>();
    size_t index = 0;
    for (size_t i = 0; i < same.size(); ++i)
        if (same[i] == original) index = i;
    GameObject* copy = Instantiate(go, parent, worldPositionStays);
    if (!copy) return nullptr;
    auto copies = copy->template GetComponents<T>();
    return index < copies.size() ? copies[index] : nullptr;
}

// Moves a root object (or the root of its hierarchy) into the scene kept across loads.
void DontDestroyOnLoad(Object* object);

}  // namespace kesh

#pragma once
// PrefabReaderController: a scene component, registered under its key, that loads object
// templates from "<folderName>/<key>/<file name>" through its own cache and places copies.

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "framework/core/assets/ResourceReaderPool.h"

namespace kesh {

class PrefabReaderController : public MonoBehaviour {
    KESH_OBJECT(PrefabReaderController, MonoBehaviour)
public:
    // Every registered template reader by key. A reader that has been destroyed reads as none
    // here, and its key may then be taken by a later reader.
    static std::map<std::string, Ptr<PrefabReaderController>>& readerDict() { return Run().readerDict; }

    std::string key;
    int max = 1;
    std::string folderName = "Prefabs";
    // Made when the reader registers; none for a reader whose key was taken.
    std::unique_ptr<ResourceReaderPrefabPool> readerPool;

    void Start() override;
    // Takes the key unless a live reader holds it (what Start does); a user that needs the reader
    // before its first frame calls it. Calling it again changes nothing.
    void Register();

    // The reader registered under the key, or none.
    static PrefabReaderController* GetPrefabController(const std::string& key);
    // "<folderName>/<key>/<fileName>".
    std::string PrefabPath(const std::string& fileName) const { return folderName + "/" + key + "/" + fileName; }

    // Loads through the cache in a routine on this reader and places a copy under the parent
    // (local scale one, position zero, no rotation).
    void SetPrefab(const std::string& fileName, Transform* parent);
    // The same as GetPrefabInstance with no parent.
    GameObject* SetPrefab(const std::string& fileName) { return GetPrefabInstance(fileName, nullptr); }
    // Loads at once and returns a copy under the parent with the template's own local placement;
    // none when there is no such template.
    GameObject* GetPrefabInstance(const std::string& fileName, Transform* parent);

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::map<std::string, Ptr<PrefabReaderController>> readerDict;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

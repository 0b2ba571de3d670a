#pragma once
// SaveStoreDemo: the sample content's save demo. It counts the launches under "DemoLaunches" in
// the working save store (the login's, else one it opens itself) and lets the autosave write it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/data/SaveDataForFile.h"

namespace kesh::demo {

class SaveStoreDemo : public MonoBehaviour {
    KESH_OBJECT(SaveStoreDemo, MonoBehaviour)
public:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Keshgame::SaveDataForFile> store;
};

}  // namespace kesh::demo

#pragma once
// SaveStoreDemo: the sample content's save demo. It opens the working save store, counts the
// launches under "DemoLaunches" and lets the autosave write the file.

#include <memory>

#include "engine/core/Component.h"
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

#pragma once
// SyncItem: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace kesh {

// A pair of folders synced by the editor's art tool.
class SyncItem : public Record {
    KESH_OBJECT(SyncItem, Record)
public:
    std::string leftFolder;
    std::string rightFolder;
    // The art path of the framework settings.
    std::string ArtPath() const;
};

}  // namespace kesh

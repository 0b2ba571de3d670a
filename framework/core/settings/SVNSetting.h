#pragma once
// SVNSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/settings/KeshExtraSetting.h"
#include "framework/core/settings/SyncItem.h"

namespace kesh {

// Configuration of the editor's art sync tool; the player uses none of it.
class SVNSetting : public KeshExtraSetting {
    KESH_OBJECT(SVNSetting, KeshExtraSetting)
public:
    std::vector<SyncItem> copyCfgItems;
    std::vector<SyncItem> syncCfgItems;
    std::vector<SyncItem> banshuCfgItems;
    bool banshuVersion = false;
    std::vector<std::string> commitAdditionalPaths;
    std::string _artPath;

    bool HasArtPathConfiged() const { return !_artPath.empty(); }
    bool HasArtPathNoConfiged() const { return _artPath.empty(); }
    const std::string& ArtPath() const { return _artPath; }
    // The setter does nothing in the player.
    void ArtPath(const std::string&) {}
    // The inspector label; empty without an art path.
    std::string TitleInfo() const;
};

}  // namespace kesh

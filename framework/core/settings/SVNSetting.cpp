/*
 * Builds the inspector label for the art path and registers the art sync configuration, including
 * the path itself, as named fields.
 */
#include "framework/core/settings/SVNSetting.h"

#include "engine/scene/ContentReader.h"

namespace kesh {

std::string SVNSetting::TitleInfo() const {
    if (_artPath.empty()) return {};
    return "   SVN Art Path：" + _artPath;
}

}  // namespace kesh

KESH_TYPE(kesh::SVNSetting) {
    KESH_FIELDS(kesh::SVNSetting, copyCfgItems, syncCfgItems, banshuCfgItems, banshuVersion, commitAdditionalPaths, _artPath);
}

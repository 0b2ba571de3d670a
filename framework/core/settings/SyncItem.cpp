/*
 * Registers the folder pair and looks up its art path in the shared framework settings on each
 * call, giving an empty string without them.
 */
#include "framework/core/settings/SyncItem.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

std::string SyncItem::ArtPath() const {
    KeshSetting* setting = KeshSetting::Instance();
    return setting ? setting->svnSetting.ArtPath() : std::string();
}

}  // namespace kesh

KESH_TYPE(kesh::SyncItem) { KESH_FIELDS(kesh::SyncItem, leftFolder, rightFolder); }

/*
 * Picks the scene or window folder from the settings, or an empty string when there are none.
 */
#include "framework/core/debug/InspectorAttributes.h"

#include "framework/core/settings/KeshSetting.h"

namespace kesh {

std::string UIResourceNameAttribute::GetFolderName(bool isScene) {
    KeshSetting* setting = KeshSetting::Instance();
    if (!setting) return {};
    return isScene ? setting->sceneFolder : setting->windowFolder;
}

}  // namespace kesh

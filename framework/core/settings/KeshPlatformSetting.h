#pragma once
// KeshPlatformSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include "engine/core/GameObject.h"
#include "framework/core/settings/KeshExtraSetting.h"
#include "framework/core/settings/SteamSetting.h"

namespace kesh {

class KeshPlatformSetting : public KeshExtraSetting {
    KESH_OBJECT(KeshPlatformSetting, KeshExtraSetting)
public:
    SteamSetting steamSetting;
    bool ShowWarning() const { return false; }
};

}  // namespace kesh

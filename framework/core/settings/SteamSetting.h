#pragma once
// SteamSetting: a part of the framework's settings assets (KeshSetting, KeshUISetting), read once by name from the resource folder.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"

namespace kesh {

class SteamSetting : public Record {
    KESH_OBJECT(SteamSetting, Record)
public:
    uint32_t steamAppId = 0;
    bool supportAchievement = true;
};

}  // namespace kesh

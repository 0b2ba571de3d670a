/*
 * Registers the Steam app id and the achievement switch as fields.
 */
#include "framework/core/settings/SteamSetting.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

KESH_TYPE(kesh::SteamSetting) { KESH_FIELDS(kesh::SteamSetting, steamAppId, supportAchievement); }

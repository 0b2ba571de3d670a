/*
 * Registers the nested Steam record as the platform settings' one field.
 */
#include "framework/core/settings/KeshPlatformSetting.h"

#include "engine/scene/ContentReader.h"

KESH_TYPE(kesh::KeshPlatformSetting) { KESH_FIELDS(kesh::KeshPlatformSetting, steamSetting); }

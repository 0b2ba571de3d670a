/*
 * Registers the older screen entry's two names as its fields.
 */
#include "framework/core/settings/ScreenCfg.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

KESH_TYPE(kesh::ScreenCfg) { KESH_FIELDS(kesh::ScreenCfg, screenName, resourceName); }

/*
 * Registers the screen name and its template name as fields.
 */
#include "framework/core/settings/UICfgItem.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

KESH_TYPE(kesh::UICfgItem) { KESH_FIELDS(kesh::UICfgItem, screenName, resourceName); }

/*
 * Registers the base type of the settings records, which adds no serialized fields.
 */
#include "framework/core/settings/KeshExtraSetting.h"

#include "engine/scene/ContentReader.h"
#include "framework/core/util/KeshTool.h"

KESH_TYPE(kesh::KeshExtraSetting) {}

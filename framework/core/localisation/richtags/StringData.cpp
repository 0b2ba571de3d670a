/*
 * Declares value, the text the parameter returns as it stands.
 */
#include "framework/core/localisation/richtags/StringData.h"

#include "framework/core/localisation/LocalizationManager.h"

KESH_TYPE(kesh::StringData) { KESH_FIELDS(kesh::StringData, value); }

/*
 * Declares the fixed opening and closing texts as the type's fields.
 */
#include "framework/core/localisation/richtags/StringReplaceData.h"

#include "framework/core/localisation/LocalizationManager.h"

KESH_TYPE(kesh::StringReplaceData) { KESH_FIELDS(kesh::StringReplaceData, openingTags, closingTags); }

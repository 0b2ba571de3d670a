/*
 * Declares key and value as the fields of a parameter entry.
 */
#include "framework/core/localisation/richtags/RichParamEntry.h"

#include "framework/core/localisation/LocalizationManager.h"

KESH_TYPE(kesh::RichParamEntry) { KESH_FIELDS(kesh::RichParamEntry, key, value); }

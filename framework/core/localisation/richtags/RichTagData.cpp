/*
 * Declares replaceData, the replacement that OnGetResult hands the tag to.
 */
#include "framework/core/localisation/richtags/RichTagData.h"

#include "framework/core/localisation/LocalizationManager.h"

KESH_TYPE(kesh::RichTagData) { KESH_FIELDS(kesh::RichTagData, replaceData); }

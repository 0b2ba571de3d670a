/*
 * Lists PrefabMark's two string fields in its KESH_TYPE registration.
 */
#include "framework/core/debug/PrefabMark.h"

KESH_TYPE(kesh::PrefabMark) { KESH_FIELDS(kesh::PrefabMark, catalog, displayName); }

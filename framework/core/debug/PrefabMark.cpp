#include "framework/core/debug/PrefabMark.h"

KESH_TYPE(kesh::PrefabMark) {
    t.Field("catalog", &kesh::PrefabMark::catalog);
    t.Field("displayName", &kesh::PrefabMark::displayName);
}

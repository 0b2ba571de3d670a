/*
 * Describes the fields of AssetReader by delegating to its PathFormer instantiation.
 */
#include "framework/core/AssetReader.h"

KESH_TYPE(kesh::AssetReader) { kesh::PathFormer<kesh::AssetReader>::DescribeFields(t); }

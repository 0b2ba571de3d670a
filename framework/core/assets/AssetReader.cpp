/*
 * Registers AssetReader with the type registry, taking its fields from PathFormer.
 */
#include "framework/core/assets/AssetReader.h"

KESH_TYPE(kesh::AssetReader) { kesh::PathFormer<kesh::AssetReader>::DescribeFields(t); }

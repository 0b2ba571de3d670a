/*
 * Registers the input base type without adding fields or methods.
 */
#include "framework/media/widgets/KeshUIInput.h"

KESH_TYPE(kesh::KeshUIInput) {}

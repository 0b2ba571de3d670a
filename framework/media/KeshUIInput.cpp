/*
 * Registers the type without listing fields or methods of its own.
 */
#include "framework/media/KeshUIInput.h"

KESH_TYPE(kesh::KeshUIInput) {}

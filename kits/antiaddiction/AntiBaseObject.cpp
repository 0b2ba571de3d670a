/*
 * Registers AntiBaseObject with the engine, adding no fields or methods.
 */
#include "kits/antiaddiction/AntiBaseObject.h"

KESH_TYPE(kesh::AntiBaseObject) {}

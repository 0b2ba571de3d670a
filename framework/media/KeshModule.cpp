/*
 * Registers the module type and makes Init callable by name.
 */
#include "framework/media/KeshModule.h"

KESH_TYPE(kesh::KeshModule) { t.Method("Init", &kesh::KeshModule::Init); }

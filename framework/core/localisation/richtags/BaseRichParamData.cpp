/*
 * Registers the abstract parameter base, which adds no fields itself.
 */
#include "framework/core/localisation/richtags/BaseRichParamData.h"

#include "framework/core/localisation/LocalizationManager.h"

KESH_TYPE(kesh::BaseRichParamData) {}

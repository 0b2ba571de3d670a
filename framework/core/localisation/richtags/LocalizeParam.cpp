/*
 * Supplies a parameter text by looking localizeId up at each call, so no text is stored in the
 * parameter itself.
 */
#include "framework/core/localisation/richtags/LocalizeParam.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/RichTagHelpers.h"

namespace kesh {

using richtags::Localized;

std::string LocalizeParam::Text() const { return Localized(localizeId); }

}  // namespace kesh

KESH_TYPE(kesh::LocalizeParam) { KESH_FIELDS(kesh::LocalizeParam, localizeId); }

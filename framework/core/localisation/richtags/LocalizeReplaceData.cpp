/*
 * Looks up localizeId for both ends of a tag, so an opening tag without a value and its closing
 * tag draw on the same text.
 */
#include "framework/core/localisation/richtags/LocalizeReplaceData.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/RichTagHelpers.h"

namespace kesh {

using richtags::Localized;

std::string LocalizeReplaceData::OnStartRichText(std::string_view value) const {
    return value.empty() ? Localized(localizeId) : std::string(value);
}

std::string LocalizeReplaceData::OnEndRichText() const { return Localized(localizeId); }

}  // namespace kesh

KESH_TYPE(kesh::LocalizeReplaceData) { KESH_FIELDS(kesh::LocalizeReplaceData, localizeId); }

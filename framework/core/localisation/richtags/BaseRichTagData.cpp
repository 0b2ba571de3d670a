/*
 * Decides which rule answers a tag name; RichTagSettings asks each rule in turn, and GetResult
 * later gets the name with its slashes still on.
 */
#include "framework/core/localisation/richtags/BaseRichTagData.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/RichTagHelpers.h"

namespace kesh {

using richtags::EqualsIgnoreCase;
using richtags::TrimLeading;
using richtags::TrimTrailing;

bool BaseRichTagData::IsMatchTag(std::string_view tagName) const {
    // Without this check a tag such as "</>" would trim to nothing and match a rule without a
    // name.
    if (matchTag.empty()) return false;
    return EqualsIgnoreCase(TrimTrailing(TrimLeading(tagName, '/'), '/'), matchTag);
}

}  // namespace kesh

KESH_TYPE(kesh::BaseRichTagData) { KESH_FIELDS(kesh::BaseRichTagData, matchTag); }

/*
 * Turns a tag's name and value into replacement text: GetResult picks the closing or opening form,
 * resolves the value through the parameter list and leaves the wording to the subclass hooks.
 */
#include "framework/core/localisation/richtags/BaseRichReplaceData.h"

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/localisation/richtags/RichTagHelpers.h"

namespace kesh {

using richtags::EqualsIgnoreCase;
using richtags::TrimLeading;
using richtags::TrimTrailing;

std::string BaseRichReplaceData::GetResult(std::string_view tagName, std::string_view value) const {
    // Both "/key" and "key/" take this path, and their value is dropped.
    if (tagName.find('/') != std::string_view::npos) return OnEndRichText();
    std::string resolved;
    if (value.empty()) {
        if (replaceValue) resolved = replaceValue->Text();
    } else {
        resolved = TrimTrailing(value, '/');
        // Text() returns a new string, so overwriting resolved, which served as the lookup key,
        // does no harm.
        if (const BaseRichParamData* param = GetTagParamRich(resolved)) resolved = param->Text();
    }
    return OnStartRichText(resolved);
}

const BaseRichParamData* BaseRichReplaceData::GetTagParamRich(std::string_view valueName) const {
    // The first exact, case-sensitive match decides, even if its value is null.
    for (const RichParamEntry& entry : paramReplaceData)
        if (entry.key == valueName) return entry.value.get();
    return nullptr;
}

bool BaseRichReplaceData::IsMatch(std::string_view tagName) const {
    std::string tag = CurrentTag();
    // An empty replaceTag matches nothing, not even an empty name.
    return !tag.empty() && EqualsIgnoreCase(TrimLeading(tagName, '/'), tag);
}

std::string BaseRichReplaceData::CombineStartTag(std::string_view tag, std::string_view value) {
    return value.empty() ? "<" + std::string(tag) + ">" : "<" + std::string(tag) + "=" + std::string(value) + ">";
}

std::string BaseRichReplaceData::CombineEndTag(std::string_view tag) { return "</" + std::string(tag) + ">"; }

}  // namespace kesh

KESH_TYPE(kesh::BaseRichReplaceData) { KESH_FIELDS(kesh::BaseRichReplaceData, replaceTag, replaceValue, paramReplaceData); }

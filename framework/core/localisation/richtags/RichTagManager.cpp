/*
 * Scans a text once from left to right, copying plain runs and cutting out each "<...>" piece. The
 * piece is split into name and value, the settings find a rule for the name, and the rule's result
 * is appended in its place.
 */
#include "framework/core/localisation/richtags/RichTagManager.h"

#include "framework/core/localisation/richtags/BaseRichTagData.h"
#include "framework/core/localisation/richtags/RichTagHelpers.h"
#include "framework/core/localisation/richtags/RichTagSettings.h"

namespace kesh {

using richtags::TrimLeading;
using richtags::TrimTrailing;

void RichTagManager::GetTagKeyAndValue(std::string_view tagText, std::string& name, std::string& value) {
    std::string_view body = TrimTrailing(TrimLeading(tagText, '<'), '>');
    size_t split = body.find('=');
    // Without '=' split is npos, so the whole body becomes the name.
    name = body.substr(0, split);
    value.clear();
    if (split == std::string_view::npos) return;
    std::string_view rest = body.substr(split + 1);
    // For "<color=red=x>" the name is "color" and the value "red".
    value = rest.substr(0, rest.find('='));
}

std::string RichTagManager::CovertText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // Plain characters run up to the next '<'; a '<' without a '>' after it is plain text.
        if (close == std::string_view::npos) {
            size_t next = text.find('<', i + 1);
            // If no '>' follows this '<', none follows a later one either, so the rest of the text
            // is copied in one step.
            if (text[i] == '<') next = std::string_view::npos;
            size_t end = next == std::string_view::npos ? text.size() : next;
            result.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        // The tag ends at the first '>', whatever lies between: "<a<b>" is one tag named "a<b".
        std::string_view tag = text.substr(i, close - i + 1);
        i = close + 1;
        std::string name, value;
        GetTagKeyAndValue(tag, name, value);
        std::string replaced;
        // "<>" and "<=x>" have no name and skip the settings altogether.
        if (!name.empty()) {
            if (RichTagSettings* settings = RichTagSettings::Instance())
                if (const BaseRichTagData* rule = settings->FindMatchTagData(name)) replaced = rule->GetResult(name, value);
        }
        result.append(replaced.empty() ? std::string(tag) : replaced);
    }
    return result;
}

}  // namespace kesh

#pragma once
// RichTagManager: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <string_view>

namespace kesh {

class RichTagManager {
public:
    // Replaces the authors' tags by the settings' rules; a tag without a rule or with an empty
    // result stays as written, and replacements are not converted again.
    static std::string CovertText(std::string_view text);
    // "<name=value>" to its name and value: every leading '<' and trailing '>' go, the rest is cut
    // at '='; parts after the second are ignored.
    static void GetTagKeyAndValue(std::string_view tagText, std::string& name, std::string& value);
};

}  // namespace kesh

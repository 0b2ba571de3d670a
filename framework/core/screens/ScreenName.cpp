#include "framework/core/screens/ScreenName.h"

namespace kesh {

std::string GUIControlQuickCode::ToStringName(ScreenName name) { return EnumToString(name); }

ScreenName GUIControlQuickCode::ToScreenName(std::string_view text) {
    ScreenName value = ScreenName::None;
    if (!EnumTryParse(text, value)) return ScreenName::None;
    // A number that names no value reads as None.
    for (const auto& [name, number] : EnumNames<ScreenName>::Entries())
        if (number == static_cast<long long>(value)) return value;
    return ScreenName::None;
}

}  // namespace kesh

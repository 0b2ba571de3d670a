#pragma once
// ColorData: a part of the rich-text tag rules that RichTagSettings lists and RichTagManager applies.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/localisation/richtags/BaseRichParamData.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

class ColorData : public BaseRichParamData {
    KESH_OBJECT(ColorData, BaseRichParamData)
public:
    enum class ColorType { ColorName = 0, ColorValue = 1 };
    ColorType colorType = ColorType::ColorName;
    // A colour name such as "red".
    std::string colorSelection;
    Color colorValue{1, 1, 1, 1};
    // The name, or "#RRGGBBAA" in upper case; empty for any other type.
    std::string Text() const override;
    static std::vector<PopUpDataCollection> SelectionList();
};

// "#" and eight upper-case hexadecimal digits, red, green, blue, alpha; channels × 255, halves to even.
std::string ColorToHtmlRGBA(const Color& color);

}  // namespace kesh

KESH_ENUM_NAMES(kesh::ColorData::ColorType, "ColorName", "ColorValue")

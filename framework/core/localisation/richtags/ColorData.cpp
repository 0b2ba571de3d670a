/*
 * Turns a colour choice into the text a tag value needs, either a stored name or hexadecimal
 * digits, and lists the names that can be chosen with their Chinese labels.
 */
#include "framework/core/localisation/richtags/ColorData.h"

#include <cmath>
#include <cstdio>

#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

// Each channel is clamped before scaling, so it stays within two digits: red 1, green 0.5, blue 0,
// alpha 1 gives 127.5 for green, rounded to 128, and the text "#FF8000FF".
std::string ColorToHtmlRGBA(const Color& color) {
    auto channel = [](float v) {
        float scaled = std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f);  // default rounding: halves to even
        return static_cast<unsigned>(scaled);
    };
    // One '#', eight digits and the closing zero fill the ten bytes exactly.
    char text[10];
    std::snprintf(text, sizeof(text), "#%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b), channel(color.a));
    return text;
}

std::string ColorData::Text() const {
    switch (colorType) {
        case ColorType::ColorName:
            return colorSelection;
        case ColorType::ColorValue:
            return ColorToHtmlRGBA(colorValue);
    }
    return {};
}

std::vector<PopUpDataCollection> ColorData::SelectionList() {
    static const char* const names[][2] = {
        {"aqua", "浅绿色"},    {"black", "黑色"},  {"blue", "蓝色"},    {"brown", "棕色"},       {"cyan", "浅绿色"}, {"darkblue", "深蓝色"},
        {"fuchsia", "紫红色"}, {"green", "绿色"},  {"grey", "灰色"},    {"lightblue", "淡蓝色"}, {"lime", "绿黄色"}, {"magenta", "紫红色"},
        {"maroon", "褐红色"},  {"navy", "深蓝色"}, {"olive", "橄榄绿"}, {"orange", "橘色"},      {"purple", "紫色"}, {"red", "红色"},
        {"silver", "银色"},    {"teal", "青色"},   {"white", "白色"},   {"yellow", "黄色"},
    };
    std::vector<PopUpDataCollection> list;
    // The name in brackets keeps equal labels apart: "aqua" and "cyan" share one description.
    for (const auto& [name, label] : names) list.push_back({name, std::string(label) + "(" + name + ")"});
    return list;
}

}  // namespace kesh

KESH_TYPE(kesh::ColorData) { KESH_FIELDS(kesh::ColorData, colorType, colorSelection, colorValue); }

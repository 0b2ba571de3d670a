/*
 * Copies the round's state onto labels, colour swatches and lamps. Nothing is remembered here, so
 * the board changes only when one of the Show or Light calls is made, and parts that are not set
 * are skipped.
 */
#include "game/minigames/skill/drt/DartGamePanel.h"

#include <string>

namespace kesh::drt {

namespace {
void DrtSetText(const Ptr<Text>& label, const std::string& value) {
    if (label) label->SetText(value);
}
}  // namespace

Color DartGamePanel::ColorOf(DrtColor color) {
    switch (color) {
        case DrtColor::Red: return {214 / 255.f, 109 / 255.f, 72 / 255.f, 1};
        case DrtColor::Green: return {164 / 255.f, 184 / 255.f, 138 / 255.f, 1};
        case DrtColor::Yellow: return {249 / 255.f, 221 / 255.f, 126 / 255.f, 1};
        case DrtColor::Blue: return {191 / 255.f, 218 / 255.f, 206 / 255.f, 1};
    }
    // Reached only by a value outside the four colours, which shows as white.
    return {1, 1, 1, 1};
}

void DartGamePanel::ShowTotal(int total) {
    DrtSetText(grade1, std::to_string(total % 10));
    DrtSetText(grade2, std::to_string((total / 10) % 10));
    // A total of 237 is written as 7, 3 and 2. The hundreds are not cut to one digit, so 1234 puts
    // 12 in the last label.
    DrtSetText(grade3, std::to_string(total / 100));
}

void DartGamePanel::ShowRound(const DrtRules& rules) {
    ShowTotal(rules.Total());
    DrtSetText(targetgrade, std::to_string(rules.Target()));
    if (doubleColor) doubleColor->color = ColorOf(rules.Doubling());
    if (halveColor) halveColor->color = ColorOf(rules.Halving());
}

void DartGamePanel::LightLevel(int level) {
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        // Level 2 lights indices 0 and 1. An unset lamp still takes up its index, and a level of 0
        // or less greys them all.
        lights[i]->color = static_cast<int>(i) < level ? Color{1, 235 / 255.f, 4 / 255.f, 1} : Color{0.5f, 0.5f, 0.5f, 1};
    }
}

}  // namespace kesh::drt

KESH_TYPE(kesh::drt::DartGamePanel) {
    KESH_FIELDS(kesh::drt::DartGamePanel, grade1, grade2, grade3, targetgrade, doubleColor, halveColor, lights);
}

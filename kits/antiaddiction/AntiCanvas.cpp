#include "kits/antiaddiction/AntiCanvas.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace kesh {

float AntiCanvas::MatchFor(bool isLandscape, int screenWidth, int screenHeight) {
    float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    bool fullDisplay = longer / shorter > FullDisplayRatio;
    // A long screen keeps the short side whole instead.
    return (isLandscape != fullDisplay) ? 0.0f : 1.0f;
}

void AntiCanvas::Adjust(const AntiData& antiData) {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return;
    scaler->referenceResolution = Vector2(antiData.devWidth, antiData.devHeight);
    scaler->matchWidthOrHeight = MatchFor(antiData.isLandscape, Screen::width(), Screen::height());
    scaler->Handle();
}

}  // namespace kesh

KESH_TYPE(kesh::AntiCanvas) {
    t.Field("windowLayer", &kesh::AntiCanvas::windowLayer);
    t.Field("topLayer", &kesh::AntiCanvas::topLayer);
}

#pragma once
// AntiCanvas: the kit's own canvas, with the layer its windows and dark modal live in and a top
// layer above them (message board, play-time label).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kits/antiaddiction/AntiData.h"

namespace kesh {

class AntiCanvas : public MonoBehaviour {
    KESH_OBJECT(AntiCanvas, MonoBehaviour)
public:
    // Screens whose long side is more than this times the short one are full displays.
    static constexpr float FullDisplayRatio = 1.86f;

    Ptr<Transform> windowLayer;
    Ptr<Transform> topLayer;

    // Makes the kit's canvas from the template "AntiCanvas" (under `parent` when given), sizes
    // it to `antiData` and starts the kit's window manager on its window layer. None, with an
    // error, when the template or its AntiCanvas is missing.
    static AntiCanvas* Create(Transform* parent, const AntiData& antiData);

    // Instantiates the template `templateName` under `parent` at anchored position (0, 0) and
    // scale 1; none without the parent or the template.
    static GameObject* InstantiateOnLayer(const char* templateName, Transform* parent);

    // Sizes the canvas scaler to the design size and matches the side that keeps it on screen.
    void Adjust(const AntiData& antiData);
    // The width-or-height match for a screen: 0 follows the width, 1 the height.
    static float MatchFor(bool isLandscape, int screenWidth, int screenHeight);
};

}  // namespace kesh

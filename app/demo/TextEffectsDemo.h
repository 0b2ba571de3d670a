#pragma once
// TextEffectsDemo: the sample content's text and camera-effect demo. It reveals a world text glyph
// by glyph, lets the line-start rule rewrap a label whose second line began with "#", shows a
// curved caption and a display group stepping 0 -> 3 -> 1, then blurs the camera image and clears
// it again. The label "TextEffectsCanvas/Status" tells how far it got.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/progression/ShowerGradualHelper.h"
#include "game/screens/CameraEffectController.h"
#include "game/screens/behaviours/DisplayGroup.h"
#include "game/screens/TextSymbolProcessing.h"

namespace kesh::demo {

class TextEffectsDemo : public MonoBehaviour {
    KESH_OBJECT(TextEffectsDemo, MonoBehaviour)
public:
    Ptr<ShowerGradualHelper> shower;
    Ptr<Text> ruleText;
    Ptr<DisplayGroupGraphic> group;
    Ptr<BlurEffectController> blur;
    Ptr<Text> status;
    std::string revealText = "Revealed one glyph at a time";

    void Start() override;

private:
    Routine Run();
    void Show(const std::string& line);
};

}  // namespace kesh::demo

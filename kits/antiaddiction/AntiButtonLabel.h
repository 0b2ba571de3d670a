#pragma once
// AntiButtonLabel: a button label in one colour while the button works and another while not.

#include "engine/ui/Text.h"
#include "kits/antiaddiction/AntiBaseObject.h"

namespace kesh {

class AntiButtonLabel : public AntiBaseObject {
    KESH_OBJECT(AntiButtonLabel, AntiBaseObject)
public:
    Ptr<LabelGraphic> text;
    Color normalColor{1, 1, 1, 1};
    Color disableColor{1, 1, 1, 1};

    void UpdateLabelState(bool disable) {
        if (text) text->color = disable ? disableColor : normalColor;
    }
    void Normal() { UpdateLabelState(false); }
    void Disable() { UpdateLabelState(true); }
};

}  // namespace kesh

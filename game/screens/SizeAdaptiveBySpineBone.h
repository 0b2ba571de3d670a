#pragma once
// SizeAdaptiveBySpineBone: a speech bubble whose frame wraps its text. The text first grows to
// one line, wraps at 800 canvas units when wider, and the four corner handles move up and down
// from the centre handle so the frame is as high as the text (never lower than `minHeight`).
// The base of the first hint form's bars.

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/core/app/BaseObject.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

class SizeAdaptiveBySpineBone : public BaseObject {
    KESH_OBJECT(SizeAdaptiveBySpineBone, BaseObject)
public:
    // The widest a bubble text grows before it wraps.
    static constexpr float maxTextWidth = 800;

    // Made by the subclass on the bubble's own skeleton when it is first placed.
    std::unique_ptr<SpineEntity> spineEntity;
    std::string act_close;
    Ptr<Transform> angle1, angle2;  // top corners
    Ptr<Transform> angle3, angle4;  // bottom corners
    Ptr<Transform> center;
    Ptr<TextMeshLabelUI> tmp_Context;
    float minHeight = 0;
    // The text's fitter and rectangle; the ones on the text's object when unset.
    Ptr<ContentSizeFitter> csFitter;
    Ptr<RectTransform> tmpRect;

    SizeAdaptiveBySpineBone();
    ~SizeAdaptiveBySpineBone() override;

    // Before the text changes: the text may grow to its one-line width again.
    void SetSizeFitter();
    // After the text changed: wrap when too wide, then move the corners.
    void SetSize();

protected:
    ContentSizeFitter* Fitter();
    RectTransform* TextRect();
};

}  // namespace kesh

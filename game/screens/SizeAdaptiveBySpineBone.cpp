/*
 * Sizes a bubble's text and then spreads its four corner handles to the resulting height.
 * SetSizeFitter belongs before a text change, because an earlier SetSize may have turned the
 * horizontal fit off; SetSize belongs after it. Both find the fitter through the text's object and
 * do nothing without one.
 */
#include "game/screens/SizeAdaptiveBySpineBone.h"

namespace kesh {

SizeAdaptiveBySpineBone::SizeAdaptiveBySpineBone() = default;
SizeAdaptiveBySpineBone::~SizeAdaptiveBySpineBone() = default;

ContentSizeFitter* SizeAdaptiveBySpineBone::Fitter() {
    if (!csFitter && tmp_Context) csFitter = Ptr<ContentSizeFitter>(tmp_Context->GetComponent<ContentSizeFitter>());
    return csFitter.get();
}

RectTransform* SizeAdaptiveBySpineBone::TextRect() {
    if (!tmpRect && tmp_Context) tmpRect = Ptr<RectTransform>(tmp_Context->rectTransform());
    return tmpRect.get();
}

void SizeAdaptiveBySpineBone::SetSizeFitter() {
    if (ContentSizeFitter* fitter = Fitter()) fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
}

void SizeAdaptiveBySpineBone::SetSize() {
    ContentSizeFitter* fitter = Fitter();
    RectTransform* rect = TextRect();
    if (!fitter || !rect) return;
    // The fitter is run by hand so that the rectangle read next already reflects the new text.
    fitter->SetLayoutHorizontal();
    fitter->SetLayoutVertical();
    if (rect->rect().width > maxTextWidth) {
        fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
        rect->sizeDelta = {maxTextWidth, rect->sizeDelta.y};
        // Fixing the width changes how many lines the text takes, so the height has to be fitted a
        // second time before it is read.
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
    const float height = rect->rect().height;
    // With minHeight 120, a text 60 high gives 60 and one 200 high gives 100.
    const float half = (height < minHeight ? minHeight : height) / 2;
    if (!center) return;
    const Vector3 c = center->localPosition();
    // Only the height follows the text: each corner keeps its own x, so a bubble placed again and
    // again does not creep sideways by the centre's offset.
    auto place = [&](const Ptr<Transform>& corner, float dy) {
        if (corner) corner->SetLocalPosition({corner->localPosition().x, c.y + dy, c.z});
    };
    place(angle1, half);
    place(angle2, half);
    place(angle3, -half);
    place(angle4, -half);
}

}  // namespace kesh

KESH_TYPE(kesh::SizeAdaptiveBySpineBone) {
    KESH_FIELDS(kesh::SizeAdaptiveBySpineBone, act_close, angle1, angle2, angle3, angle4, center, tmp_Context, minHeight, csFitter,
                tmpRect);
}

/*
 * Copies one of two stored anchor pairs to the object's rectangle according to the kit's
 * orientation.
 */
#include "kits/antiaddiction/AntiUIAutoFix.h"

#include "kits/antiaddiction/AntiData.h"

namespace kesh {

void AntiUIAutoFix::UpdateSize() {
    isHorizontal = AntiData::IsLandscape();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // A plain transform has no anchors, but isHorizontal has been refreshed by then.
    if (!rect) return;
    const AnchorData& anchors = isHorizontal ? horizontalData : verticalData;
    rect->anchorMin = anchors.anchorMin;
    rect->anchorMax = anchors.anchorMax;
}

}  // namespace kesh

KESH_TYPE(kesh::AnchorData) { KESH_FIELDS(kesh::AnchorData, anchorMin, anchorMax); }

KESH_TYPE(kesh::AntiUIAutoFix) {
    KESH_FIELDS(kesh::AntiUIAutoFix, horizontalData, verticalData, isHorizontal);
    t.Method("UpdateSize", &kesh::AntiUIAutoFix::UpdateSize);
}

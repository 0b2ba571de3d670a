#include "kits/antiaddiction/AntiUIAutoFix.h"

#include "kits/antiaddiction/AntiData.h"

namespace kesh {

void AntiUIAutoFix::UpdateSize() {
    isHorizontal = AntiData::IsLandscape();
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    const AnchorData& anchors = isHorizontal ? horizontalData : verticalData;
    rect->anchorMin = anchors.anchorMin;
    rect->anchorMax = anchors.anchorMax;
}

}  // namespace kesh

KESH_TYPE(kesh::AnchorData) {
    t.Field("anchorMin", &kesh::AnchorData::anchorMin);
    t.Field("anchorMax", &kesh::AnchorData::anchorMax);
}

KESH_TYPE(kesh::AntiUIAutoFix) {
    t.Field("horizontalData", &kesh::AntiUIAutoFix::horizontalData);
    t.Field("verticalData", &kesh::AntiUIAutoFix::verticalData);
    t.Field("isHorizontal", &kesh::AntiUIAutoFix::isHorizontal);
    t.Method("UpdateSize", &kesh::AntiUIAutoFix::UpdateSize);
}

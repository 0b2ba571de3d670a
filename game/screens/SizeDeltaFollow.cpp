/*
 * Sets the object's own sizeDelta from other rectangles: from the gap between two of them, from
 * the larger or smaller of two gaps, or from the size of one plus an offset. A missing followed
 * rectangle, own rectangle or parent canvas leaves the size as it was, and an axis whose follow
 * flag is off keeps its value. The own rectangle and the canvas are looked up when first needed
 * and then kept.
 */
#include "game/screens/SizeDeltaFollow.h"

#include <algorithm>
#include <cmath>

namespace kesh {

namespace {

bool FindRect(const Component& self, Ptr<RectTransform>& rect) {
    if (!rect) rect = Ptr<RectTransform>(dynamic_cast<RectTransform*>(self.transform()));
    return static_cast<bool>(rect);
}

bool FindCanvas(const Component& self, Ptr<Canvas>& canvas) {
    if (!canvas) canvas = Ptr<Canvas>(self.GetComponentInParent<Canvas>(true));
    return static_cast<bool>(canvas);
}

// The span from `from` to `to` along one axis, in the own rectangle's units.
float Span(RectTransform* own, RectTransform* from, RectTransform* to, int axis) {
    // Positions are in world space, so the gap is divided by the own world scale: 300 world units
    // at scale 1.5 are 200 own units. A scale of zero gives 0 instead of a division by zero.
    const float scale = axis == 0 ? own->lossyScale().x : own->lossyScale().y;
    const float d = axis == 0 ? from->position().x - to->position().x : from->position().y - to->position().y;
    return scale == 0 ? 0 : d / scale;
}

}  // namespace

bool SizeDeltaFollow::GetRect() { return FindRect(*this, rect); }
bool SizeDeltaFollow::GetCanvas() { return FindCanvas(*this, canvas); }

void SizeDeltaFollow::SetSizeDelta() {
    if (!followRect || !anFollowRect || !GetRect() || !GetCanvas()) return;
    RectTransform* own = rect.get();
    float w = Span(own, followRect.get(), anFollowRect.get(), 0);
    float h = Span(own, followRect.get(), anFollowRect.get(), 1);
    // The gap is negative when followRect lies left of anFollowRect. A gap of -120 then gives a
    // width of 120, or 0 when widthSingle accepts one direction only. The height follows the same
    // rule.
    if (w < 0) w = widthSingle ? 0 : -w;
    if (h < 0) h = heightSingle ? 0 : -h;
    own->sizeDelta = {widthFollow ? w : own->sizeDelta.x, heightFollow ? h : own->sizeDelta.y};
}

void SizeDeltaFollowMore::SetSizeDelta() {
    if (!moreAnotherFollowRect) {
        SizeDeltaFollow::SetSizeDelta();
        return;
    }
    if (!followRect || !anFollowRect || !GetRect() || !GetCanvas()) return;
    RectTransform* own = rect.get();
    // Gaps are taken without sign, so widthSingle and heightSingle have no effect once the third
    // rectangle is set. Each axis chooses for itself: gaps of 120 and 300 give 300 with needBig
    // and 120 without.
    auto pick = [&](int axis) {
        const float a = std::fabs(Span(own, followRect.get(), anFollowRect.get(), axis));
        const float b = std::fabs(Span(own, followRect.get(), moreAnotherFollowRect.get(), axis));
        return needBig ? std::max(a, b) : std::min(a, b);
    };
    own->sizeDelta = {widthFollow ? pick(0) : own->sizeDelta.x, heightFollow ? pick(1) : own->sizeDelta.y};
}

bool SizeDeltaGet::GetRect() { return FindRect(*this, rect); }
bool SizeDeltaGet::GetCanvas() { return FindCanvas(*this, canvas); }

void SizeDeltaGet::SetSizeDelta() {
    if (!followRect || !GetRect() || !GetCanvas()) return;
    // The followed size is used in that rectangle's own units, with no scale conversion as in
    // Span. A width of 240 with wightOffset -20 gives 220.
    const Vector2 size = followRect->rect().size();
    RectTransform* own = rect.get();
    own->sizeDelta = {widthFollow ? size.x + wightOffset : own->sizeDelta.x, heightFollow ? size.y + heightOffset : own->sizeDelta.y};
}

}  // namespace kesh

KESH_TYPE(kesh::SizeDeltaFollow) {
    KESH_FIELDS(kesh::SizeDeltaFollow, rect, followRect, anFollowRect, widthFollow, heightFollow, widthSingle, heightSingle, canvas);
    t.Method("ManualSetSizeDelta", &kesh::SizeDeltaFollow::ManualSetSizeDelta);
}
KESH_TYPE(kesh::SizeDeltaFollowMore) { KESH_FIELDS(kesh::SizeDeltaFollowMore, needBig, moreAnotherFollowRect); }
KESH_TYPE(kesh::SizeDeltaGet) {
    KESH_FIELDS(kesh::SizeDeltaGet, rect, followRect, wightOffset, heightOffset, widthFollow, heightFollow, canvas);
    t.Method("ManualSetSizeDelta", &kesh::SizeDeltaGet::ManualSetSizeDelta);
}

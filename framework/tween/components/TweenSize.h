/*
 * Drives the size delta of a rectangle transform. RectTweenBase sits beneath the value tweens and
 * holds the cached transform with the read and write helpers; the classes on top choose the whole
 * vector or one axis. Each Begin takes a rectangle transform and passes its object on to the
 * shared start function.
 */
#pragma once
// TweenSize, TweenWidth, TweenHeight: tween the size delta of their own rectangle transform, whole
// or one axis of it (free interpolation).

#include "framework/tween/components/ComponentTween.h"

namespace kesh {

// The rectangle transform of a tween's own object, looked up once.
class RectTweenBase : public KeshTweener {
    KESH_OBJECT(RectTweenBase, KeshTweener)
public:
    Ptr<RectTransform> mRectTrans;
    RectTransform* cachedRectTransform() {
        // The cast gives null for a plain transform; the size then reads as zero and writes are
        // dropped.
        if (!mRectTrans) mRectTrans = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
        return mRectTrans.get();
    }
    Vector2 SizeDelta() {
        RectTransform* rt = cachedRectTransform();
        return rt ? rt->sizeDelta : Vector2{};
    }
    void SetSizeDelta(Vector2 size) {
        if (RectTransform* rt = cachedRectTransform()) rt->sizeDelta = size;
    }
};

class TweenSize : public ValueTween<TweenSize, Vector2, TweenLerp::Free, RectTweenBase> {
    KESH_OBJECT(TweenSize, RectTweenBase)
public:
    Vector2 value() { return SizeDelta(); }
    void SetValue(Vector2 v) { SetSizeDelta(v); }

    static TweenSize* Begin(RectTransform* rt, float duration, Vector2 size) {
        // A null rectangle is passed on as a null object instead of being dereferenced.
        return BeginValueTween<TweenSize>(rt ? rt->gameObject() : nullptr, duration, size);
    }
};

class TweenWidth : public ValueTween<TweenWidth, float, TweenLerp::Free, RectTweenBase> {
    KESH_OBJECT(TweenWidth, RectTweenBase)
public:
    TweenWidth() : ValueTween(100) {}

    float value() { return SizeDelta().x; }
    // The height is read afresh on each write, so a height tween can run on the same object:
    // writing 120 to (300, 40) gives (120, 40).
    void SetValue(float v) { SetSizeDelta({v, SizeDelta().y}); }

    static TweenWidth* Begin(RectTransform* rt, float duration, int width) {
        return BeginValueTween<TweenWidth>(rt ? rt->gameObject() : nullptr, duration, static_cast<float>(width));
    }
};

class TweenHeight : public ValueTween<TweenHeight, float, TweenLerp::Free, RectTweenBase> {
    KESH_OBJECT(TweenHeight, RectTweenBase)
public:
    TweenHeight() : ValueTween(100) {}

    float value() { return SizeDelta().y; }
    // Keeps the current width, as TweenWidth keeps the height.
    void SetValue(float v) { SetSizeDelta({SizeDelta().x, v}); }

    static TweenHeight* Begin(RectTransform* rt, float duration, int height) {
        return BeginValueTween<TweenHeight>(rt ? rt->gameObject() : nullptr, duration, static_cast<float>(height));
    }
};

}  // namespace kesh

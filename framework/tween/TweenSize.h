/*
 * Animates a rectangle's size delta through a shared base that finds the rectangle and reads or
 * writes the whole vector. The width and height tweens change one component and write the other
 * back as they found it. Begin takes the present size as the start, and each step goes through
 * SetValue to SetSizeDelta.
 */
#pragma once
// TweenSize, TweenWidth, TweenHeight: tween the size delta of their own rectangle transform, whole
// or one axis of it (free interpolation).

#include "framework/tween/ComponentTween.h"

namespace kesh {

// The rectangle transform of a tween's own object, looked up once.
class RectTweenBase : public KeshTweener {
    KESH_OBJECT(RectTweenBase, KeshTweener)
public:
    Ptr<RectTransform> mRectTrans;
    RectTransform* cachedRectTransform() {
        // The cast gives null for an object with a plain transform; the lookup is then tried again
        // on the next call.
        if (!mRectTrans) mRectTrans = Ptr<RectTransform>(dynamic_cast<RectTransform*>(transform()));
        return mRectTrans.get();
    }
    // Zero without a rectangle transform, so callers need no check of their own.
    Vector2 SizeDelta() {
        RectTransform* rt = cachedRectTransform();
        return rt ? rt->sizeDelta : Vector2{};
    }
    void SetSizeDelta(Vector2 size) {
        if (RectTransform* rt = cachedRectTransform()) rt->sizeDelta = size;
    }
};

class TweenSize : public RectTweenBase {
    KESH_OBJECT(TweenSize, RectTweenBase)
public:
    Vector2 from;
    Vector2 to;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }
    Vector2 value() { return SizeDelta(); }
    void SetValue(Vector2 v) { SetSizeDelta(v); }

    // A null rectangle is passed on as a null object, for which no tween is made and null comes
    // back.
    static TweenSize* Begin(RectTransform* rt, float duration, Vector2 size) {
        return BeginValueTween<TweenSize>(rt ? rt->gameObject() : nullptr, duration, size);
    }

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

class TweenWidth : public RectTweenBase {
    KESH_OBJECT(TweenWidth, RectTweenBase)
public:
    float from = 100;
    float to = 100;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }
    float value() { return SizeDelta().x; }
    // Reads y afresh on each write, so a TweenHeight running on the same object keeps its
    // progress. With a size of (100, 40), setting 150 stores (150, 40).
    void SetValue(float v) { SetSizeDelta({v, SizeDelta().y}); }

    static TweenWidth* Begin(RectTransform* rt, float duration, int width) {
        // The end is a whole number, but the start read from the rectangle and the steps between
        // may be fractional.
        return BeginValueTween<TweenWidth>(rt ? rt->gameObject() : nullptr, duration, static_cast<float>(width));
    }

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

class TweenHeight : public RectTweenBase {
    KESH_OBJECT(TweenHeight, RectTweenBase)
public:
    float from = 100;
    float to = 100;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }
    float value() { return SizeDelta().y; }
    // The mirror case: x is read afresh and kept, so width and height can be tweened together.
    void SetValue(float v) { SetSizeDelta({SizeDelta().x, v}); }

    static TweenHeight* Begin(RectTransform* rt, float duration, int height) {
        return BeginValueTween<TweenHeight>(rt ? rt->gameObject() : nullptr, duration, static_cast<float>(height));
    }

protected:
    // Overshoot applies here too: from 100 to 200 at factor 1.1 gives 210.
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

}  // namespace kesh

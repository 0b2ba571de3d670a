/*
 * Drives one float of a camera per tween type, with the same structure for both. Begin takes the
 * camera's present value as the start, and each step then passes through OnUpdate and SetValue to
 * the camera. Without a camera, reads give 0 and writes do nothing.
 */
#pragma once
// TweenFOV and TweenOrthoSize: tween the field of view or the orthographic size of their own
// camera (free interpolation).

#include "engine/render/Camera.h"
#include "framework/tween/ComponentTween.h"

namespace kesh {

class TweenFOV : public KeshTweener {
    KESH_OBJECT(TweenFOV, KeshTweener)
public:
    // Equal ends: a tween whose ends are never set holds the camera at 45.
    float from = 45;
    float to = 45;
    Ptr<Camera> mCam;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }
    Camera* cachedCamera() {
        // The lookup repeats while no camera is found, so one added later is still picked up.
        if (!mCam) mCam = Ptr<Camera>(gameObject()->GetComponent<Camera>());
        return mCam.get();
    }
    // The cachedCamera call must come first, as it fills mCam.
    float value() { return cachedCamera() ? mCam->fieldOfView : 0.0f; }
    void SetValue(float v) {
        if (cachedCamera()) mCam->fieldOfView = v;
    }
    float fov() { return value(); }
    void SetFov(float v) { SetValue(v); }

    static TweenFOV* Begin(GameObject* go, float duration, float to) { return BeginValueTween<TweenFOV>(go, duration, to); }

protected:
    // The factor may leave 0..1: from 45 to 60 at 1.1 gives 61.5.
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

class TweenOrthoSize : public KeshTweener {
    KESH_OBJECT(TweenOrthoSize, KeshTweener)
public:
    float from = 1;
    float to = 1;
    Ptr<Camera> mCam;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    Camera* cachedCamera() {
        if (!mCam) mCam = Ptr<Camera>(gameObject()->GetComponent<Camera>());
        return mCam.get();
    }
    // 0 stands for a missing camera, so Begin would then record 0 as the start.
    float value() { return cachedCamera() ? mCam->orthographicSize : 0.0f; }
    void SetValue(float v) {
        if (cachedCamera()) mCam->orthographicSize = v;
    }

    static TweenOrthoSize* Begin(GameObject* go, float duration, float to) { return BeginValueTween<TweenOrthoSize>(go, duration, to); }

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }
};

}  // namespace kesh

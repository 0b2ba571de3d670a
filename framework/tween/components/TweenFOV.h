/*
 * Each of the two tweens drives one number on a camera. Reads and writes both go through
 * cachedCamera, which fills mCam on first use, so mCam may be used directly once that call has
 * returned non-null. Without a camera, reads give 0 and writes do nothing.
 */
#pragma once
// TweenFOV and TweenOrthoSize: tween the field of view or the orthographic size of their own
// camera (free interpolation).

#include "engine/render/Camera.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenFOV : public ValueTween<TweenFOV, float> {
    KESH_OBJECT(TweenFOV, KeshTweener)
public:
    TweenFOV() : ValueTween(45) {}
    Ptr<Camera> mCam;

    Camera* cachedCamera() {
        // A miss is not remembered: the search repeats on the next call, so a camera added later
        // is found.
        if (!mCam) mCam = Ptr<Camera>(gameObject()->GetComponent<Camera>());
        return mCam.get();
    }
    float value() { return cachedCamera() ? mCam->fieldOfView : 0.0f; }
    void SetValue(float v) {
        if (cachedCamera()) mCam->fieldOfView = v;
    }
    float fov() { return value(); }
    void SetFov(float v) { SetValue(v); }
};

class TweenOrthoSize : public ValueTween<TweenOrthoSize, float> {
    KESH_OBJECT(TweenOrthoSize, KeshTweener)
public:
    TweenOrthoSize() : ValueTween(1) {}
    Ptr<Camera> mCam;

    Camera* cachedCamera() {
        if (!mCam) mCam = Ptr<Camera>(gameObject()->GetComponent<Camera>());
        return mCam.get();
    }
    float value() { return cachedCamera() ? mCam->orthographicSize : 0.0f; }
    void SetValue(float v) {
        if (cachedCamera()) mCam->orthographicSize = v;
    }
};

}  // namespace kesh

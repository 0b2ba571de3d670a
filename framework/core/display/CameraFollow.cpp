/*
 * Eases a camera's position and orthographic size toward goals on each fixed step. SetProperty and
 * the eased size requests only store goals; Step applies them in a fixed order: size, dead zone,
 * position, walk zone, finish callback. The size goes first because the walk zone limits depend on
 * the half view it gives. UpdateWalkZone also switches the component, and with it the fixed steps,
 * on or off.
 */
#include "framework/core/display/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshManager.h"

namespace kesh {

namespace {
float RootCameraSize() {
    KeshManager* root = KeshManager::Current();
    return root ? root->CameraOrthographicSize() : 0;
}
float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
}  // namespace

void CameraFollow::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    if (!thisCamera) thisCamera = Ptr<Camera>(GetComponent<Camera>());
    // The position at awake is the one that UpdateWalkZone and Release return to when asked to
    // reset.
    cachePos = transform()->position();
    _camSizeSpeed = camSizeSpeed;
    camSize = thisCamera ? thisCamera->orthographicSize : 0;
}

void CameraFollow::SetDefaultProperty(const CameraProperty& property) {
    defaultProperty = property;
    SetProperty(property);
}

void CameraFollow::SetProperty(const CameraProperty& property) {
    target = property.target;
    // A speed of 0 or less keeps the current tween speed.
    if (property.tweenSpeed > 0) tweenSpeed = property.tweenSpeed;
    distanceToTarget = property.distanceToTarget;
    distanceWithFace = property.distanceWithFace;
    if (property.overrideDeadZone) deadZone = property.deadZone;
    // A camSize of 0 or less asks for the root camera's size, which is 0 when there is no manager.
    camSize = property.camSize > 0 ? property.camSize : RootCameraSize();
    if (property.camSizeSpeed > 0) _camSizeSpeed = property.camSizeSpeed;
    _needUpCamSize = true;
    camSizeSpeed = property.camSizeSpeed;
    followFinish = property.followFinish;
}

void CameraFollow::UpdateCameraSize(float size, float sizeSpeed, bool useTween) {
    camSize = size;
    if (sizeSpeed > 0) _camSizeSpeed = sizeSpeed;
    if (useTween) {
        _needUpCamSize = true;
    } else {
        _needUpCamSize = false;
        UpdateCameraSizeNow();
    }
}

void CameraFollow::UpdateCameraSize(float size) {
    camSize = size;
    _needUpCamSize = true;
}

void CameraFollow::UpdateCameraSizeNow() {
    if (thisCamera) thisCamera->orthographicSize = camSize;
}

void CameraFollow::UpdateWalkZone(Collider2D* zone, bool resetPosition) {
    if (resetPosition) transform()->SetPosition(cachePos);
    if (!zone) {
        // An empty Rect marks "no walk zone" for Step. Disabling stops FixedUpdate, but
        // SetToEndPositionNow still works because it calls Step directly.
        walkZone = Rect();
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    Bounds bounds = zone->bounds();
    Vector3 size = bounds.size();
    // Converts centre and size to a corner and size: centre (10, 5) with size (8, 6) gives Rect(6,
    // 2, 8, 6).
    walkZone = Rect(bounds.center.x - size.x / 2, bounds.center.y - size.y / 2, size.x, size.y);
}

// Drops the finish callback without calling it. The size is applied directly at the end, since
// Step returns early once the target is gone.
void CameraFollow::Release(bool resetPosition) {
    followFinish = nullptr;
    camSize = RootCameraSize();
    target.reset();
    UpdateWalkZone(nullptr, resetPosition);
    _camSizeSpeed = camSizeSpeed;
    UpdateCameraSizeNow();
}

float CameraFollow::DevHeight() const { return thisCamera ? thisCamera->orthographicSize : 0; }

float CameraFollow::DevWidth() const {
    float height = static_cast<float>(Screen::height());
    // A 1920 by 1080 screen with orthographic size 5.4 gives a half width of 9.6; a screen height
    // of 0 gives 0.
    return height > 0 ? static_cast<float>(Screen::width()) / height * DevHeight() : 0;
}

void CameraFollow::FixedUpdate() { Step(true, Time::fixedDeltaTime()); }

void CameraFollow::Step(bool eased, float stepTime) {
    if (!target || !thisCamera) return;
    Vector3 offset = distanceToTarget;
    // A target flipped with x scale -1 turns an x offset of 3 into -3, so the camera leads on the
    // side it faces.
    if (distanceWithFace) offset.x *= target->transform()->localScale().x;
    Vector3 p = target->transform()->position();

    if (_needUpCamSize) {
        // Speed 5 and a step of 0.02 give t = 0.1, so a size of 5 with goal 10 becomes 5.5. The
        // clamp prevents overshoot on long steps. SetToEndPositionNow passes a time of 0, which
        // leaves the size as it is.
        float t = Clamp01(_camSizeSpeed * stepTime);
        float size = thisCamera->orthographicSize + t * (camSize - thisCamera->orthographicSize);
        if (std::fabs(size - camSize) <= 0.01f) _needUpCamSize = false;
        thisCamera->orthographicSize = size;
    }

    float dx = p.x + offset.x, dy = p.y + offset.y;
    // scrollPos moves only as far as needed to stay within deadZone of the goal: with goal 10 and
    // dead zone 2, 9 stays 9 but 5 becomes 8. deadZone must not be negative, as std::clamp needs
    // its low bound first.
    scrollPos.x = std::clamp(scrollPos.x, dx - deadZone.x, dx + deadZone.x);
    scrollPos.y = std::clamp(scrollPos.y, dy - deadZone.y, dy + deadZone.y);

    Vector3 current = transform()->position();
    Vector3 next = current;
    float t = eased ? Clamp01(tweenSpeed * stepTime) : 1;
    if (followX) next.x = current.x + t * (scrollPos.x - current.x);
    if (followY) next.y = current.y + t * (scrollPos.y - current.y);
    if (followZ) next.z = current.z + t * (p.z + offset.z - current.z);

    if (!(walkZone == Rect())) {
        const Rect& w = walkZone;
        const Rect& s = showArea;
        float hw = DevWidth(), hh = DevHeight();
        // An axis is limited only when the view fits inside the zone. For a zone from 0 to 40, a
        // half width of 10 and no margins, x stays within 10 to 30; s.x = 2 lowers the minimum to
        // 8. The std::max keeps the bounds ordered when negative margins would cross them.
        if (followX && hw <= w.width / 2) {
            float m = std::min(hw, w.width / 2);
            next.x = std::clamp(next.x, w.x + m - s.x, std::max(w.x + m - s.x, w.x + w.width - m + s.width));
        }
        if (followY && hh <= w.height / 2) {
            float m = std::min(hh, w.height / 2);
            next.y = std::clamp(next.y, w.y + m - s.height, std::max(w.y + m - s.height, w.y + w.height - m + s.y));
        }
    }
    if (!(next == current)) transform()->SetPosition(next);

    Vector3 now = transform()->position();
    if (followFinish && (now - next).Magnitude() <= 0.01f) {
        // The callback is taken out and cleared before it runs, so it fires once and may itself
        // call SetProperty with a new followFinish without losing it.
        auto finish = std::move(followFinish);
        followFinish = nullptr;
        finish();
    }
}

}  // namespace kesh

KESH_TYPE(kesh::CameraProperty) {
    using P = kesh::CameraProperty;
    KESH_FIELDS(P, target, tweenSpeed, distanceToTarget, distanceWithFace, overrideDeadZone, deadZone, camSize, camSizeSpeed);
}
KESH_TYPE(kesh::CameraFollow) {
    using F = kesh::CameraFollow;
    KESH_FIELDS(F, target, tweenSpeed, camSizeSpeed, distanceToTarget, distanceWithFace, deadZone, followX, followY, followZ, showArea,
                thisCamera);
}

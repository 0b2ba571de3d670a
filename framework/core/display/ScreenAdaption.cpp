/*
 * Fits the camera, the canvas scaling and full-size rectangles to the screen. ScreenFit::For
 * weighs the screen against the design size and returns a camera size and a canvas match value
 * that follow the same side, so world and UI scale together. CameraAdaption and CanvasAdaption
 * apply it once while starting and again on each "UpdateAdaption" event until they are destroyed.
 * FullSizeFitter works apart from this and copies the root canvas's size at the moment its
 * condition names.
 */
#include "framework/core/display/ScreenAdaption.h"

#include "engine/input/Input.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/settings/KeshSetting.h"

namespace kesh {

DesignSize DesignSize::Current() {
    DesignSize design;
    // Without a KeshSetting the defaults of DesignSize stay in force.
    if (KeshSetting* setting = KeshSetting::Instance()) {
        design.width = setting->devWidth;
        design.height = setting->devHeight;
        design.isLandscape = setting->isLandscape;
    }
    return design;
}

ScreenFit ScreenFit::For(const DesignSize& design, float screenWidth, float screenHeight) {
    bool full = KeshManager::IsFullDisplay(screenWidth, screenHeight);
    ScreenFit fit;
    // Landscape designs fit by width when the display is not full, portrait designs when it is;
    // the other cases fit by height.
    bool byWidth = design.isLandscape ? !full : full;
    // The factor 0.01 maps 100 design pixels to one world unit. By width, a design width of 1920
    // on a 1920 by 1440 screen gives 7.2, which shows 19.2 units across; by height, 1080 gives
    // 5.4. The height test avoids a division by zero.
    if (byWidth && screenHeight > 0)
        fit.orthographicSize = design.width / (2 * screenWidth / screenHeight) * 0.01f;
    else
        fit.orthographicSize = design.height * 0.5f * 0.01f;
    // 0 matches the width and 1 the height, in step with the side chosen for the camera above.
    fit.matchWidthOrHeight = design.isLandscape ? (full ? 1.f : 0.f) : (full ? 0.f : 1.f);
    return fit;
}

namespace {
ScreenFit CurrentFit() {
    return ScreenFit::For(DesignSize::Current(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}
}  // namespace

// ---- camera ---------------------------------------------------------------------------------------

void CameraAdaption::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    thisCamera = Ptr<Camera>(GetComponent<Camera>());
    AddListener("UpdateAdaption", &CameraAdaption::RefreshPos);
}

void CameraAdaption::OnStart() { RefreshPos(); }

void CameraAdaption::OnDestroyed() {
    BaseObject::OnDestroyed();
    // Must name the same event and method as the AddListener call in OnReadyAwake.
    RemoveListener("UpdateAdaption", &CameraAdaption::RefreshPos);
}

void CameraAdaption::RefreshPos() {
    if (!thisCamera) return;
    thisCamera->orthographicSize = CurrentFit().orthographicSize;
    cameraSize = thisCamera->orthographicSize;
}

// ---- canvas ---------------------------------------------------------------------------------------

void CanvasAdaption::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    canvasScaler = Ptr<CanvasScaler>(GetComponent<CanvasScaler>());
    AddListener("UpdateAdaption", &CanvasAdaption::Refresh);
    // The canvas is fitted already at awake, whereas the camera waits for OnStart.
    Refresh();
}

void CanvasAdaption::OnDestroyed() {
    BaseObject::OnDestroyed();
    RemoveListener("UpdateAdaption", &CanvasAdaption::Refresh);
}

void CanvasAdaption::Refresh() {
    if (!canvasScaler) return;
    DesignSize design = DesignSize::Current();
    canvasScaler->referenceResolution = Vector2{design.width, design.height};
    canvasScaler->matchWidthOrHeight = CurrentFit().matchWidthOrHeight;
}

// ---- full size ------------------------------------------------------------------------------------

void FullSizeFitter::OnStart() {
    if (excuteCondition == ExcuteCondition::onStart) UpdateSize();
}

void FullSizeFitter::OnEnabled() {
    if (excuteCondition == ExcuteCondition::onEnable) UpdateSize();
}

void FullSizeFitter::Update() {
    if (excuteCondition == ExcuteCondition::onUpdate) UpdateSize();
}

void FullSizeFitter::UpdateSize() {
    KeshManager* root = KeshManager::Current();
    // An object with a plain Transform yields null here and is left alone.
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (!root || !own) return;
    Canvas* canvas = root->RootCanvas();
    RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    if (!canvasRect) return;
    // expandX and expandY are added to the whole size, not to each side: a canvas 1920 wide with
    // expandX 40 gives 1960.
    Vector2 wanted = canvasRect->rect().size() + Vector2{expandX, expandY};
    Vector2 have = own->rect().size();
    float dx = wanted.x - have.x, dy = wanted.y - have.y;
    // Compares squared distance, so differences under 0.00001 are ignored and onUpdate does not
    // set an unchanged size every frame.
    if (dx * dx + dy * dy < 1e-10f) return;
    // Axis 0 is horizontal and axis 1 vertical.
    own->SetSizeWithCurrentAnchors(0, wanted.x);
    own->SetSizeWithCurrentAnchors(1, wanted.y);
}

}  // namespace kesh

KESH_TYPE(kesh::CameraAdaption) {
    KESH_FIELDS(kesh::CameraAdaption, refreshRightNow);
    t.Method("RefreshPos", &kesh::CameraAdaption::RefreshPos);
}
KESH_TYPE(kesh::CanvasAdaption) { t.Method("Refresh", &kesh::CanvasAdaption::Refresh); }
KESH_TYPE(kesh::FullSizeFitter) {
    KESH_FIELDS(kesh::FullSizeFitter, excuteCondition, expandX, expandY);
    t.Method("UpdateSize", &kesh::FullSizeFitter::UpdateSize);
}

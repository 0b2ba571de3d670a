/*
 * Builds the account-login kit's canvas, compiles the shared kit templates for this kit, and runs
 * the message box's show and close steps. CheckCreate leads to CreateCanvas, which loads the
 * template, scales it through Adjust and hands its "Window" child to the window manager. The
 * canvas and the message box events live in RunState, so both are registered in
 * RegisterALCanvasRun.
 */
#include "kits/service/ALWindowLayer.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "engine/scene/ContentReader.h"
#include "engine/ui/Canvas.h"

namespace kesh {

// The header declares these four instantiations extern, so their code is generated here; without
// these lines, code using the templates could fail to link.
template class KitScreen<ALKit, ALBaseObject>;
template class KitWindow<ALKit, ALScreen>;
template class KitDarkModal<ALKit, ALBaseObject>;
template class KitGUIControl<ALKit>;

// One canvas per engine run.
ALCanvas& ALCanvas::Instance() { return RunState::Get<ALCanvas>(); }

void ALCanvas::CheckCreate(bool isLandscape) {
    ALCanvas& canvas = Instance();
    // A failed creation leaves IsCreated false, so the next call tries again.
    if (!canvas.IsCreated()) canvas.CreateCanvas(isLandscape);
}

bool ALCanvas::IsFullDisplay(int screenWidth, int screenHeight) {
    float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    // At least 1, so a zero-sized screen does not divide by zero. 2400x1080 gives 2.22, a full
    // display; 1920x1080 gives 1.78, which is not.
    float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    return longer / shorter > 1.86f;
}

float ALCanvas::MatchFor(bool isLandscape, int screenWidth, int screenHeight) {
    bool full = IsFullDisplay(screenWidth, screenHeight);
    // Landscape gives 1 on 2400x1080 and 0 on 1920x1080; portrait is the reverse, 0 on 1080x2400
    // and 1 on 1080x1920.
    return (isLandscape == full) ? 1.0f : 0.0f;
}

void ALCanvas::CreateCanvas(bool isLandscape) {
    static constexpr const char* TemplateName = "ALCanvas";
    GameObject* tpl = Resources::Load<GameObject>(TemplateName);
    if (!tpl) {
        Debug::LogError(std::string("未找到预制:") + TemplateName);
        return;
    }
    GameObject* instance = Instantiate(tpl, nullptr, false);
    if (!instance) return;
    canvasObject = instance;
    _isCreate = true;
    Adjust(isLandscape);
    DontDestroyOnLoad(instance);
    // The engine's event system serves every canvas of the run; no scene object is needed for it.
    windowLayer = instance->transform()->Find("Window");
    topLayer = instance->transform()->Find("Top");
    ALGUIControl::Internal_Init(windowLayer.get());
}

void ALCanvas::Adjust(bool isLandscape) {
    GameObject* go = canvasObject.get();
    auto* scaler = go ? go->GetComponent<CanvasScaler>() : nullptr;
    if (!scaler) return;
    int w = Screen::width(), h = Screen::height();
    // The reference follows the screen's actual shape, not isLandscape; a square screen takes the
    // portrait one.
    scaler->referenceResolution = w > h ? Vector2(2880, 1620) : Vector2(1620, 2880);
    scaler->matchWidthOrHeight = MatchFor(isLandscape, w, h);
    scaler->Handle();
}

void ALMessageBox::SetMessageBoxShow(const ScreenArgs& args) {
    if (isOpened) return;
    // The flags change before any hook runs, so a second show made from inside a hook returns at
    // the isOpened check.
    isOpened = true;
    isShowed = false;
    isClosed = false;
    if (GameObject* go = Target()) go->SetActive(true);
    OnShowIng(args);
    On_ShowingHandle().Invoke(this);
    isShowed = true;
    OnShowed();
    On_ShowedHandle().Invoke(this);
}

void ALMessageBox::SetMessageBoxClose() {
    if (!isOpened) return;
    OnClosing();
    On_ClosingHandle().Invoke(this);
    isOpened = false;
    isShowed = false;
    FinishClose();
}

void ALMessageBox::SetClose() {
    // There is no isOpened check here, unlike SetMessageBoxClose: the target is hidden and the
    // closed hook and event run even if the box was not open.
    isOpened = false;
    isShowed = false;
    FinishClose();
}

void ALMessageBox::FinishClose() {
    // The box is marked closed and hidden first, so OnClosed and the listeners already see the
    // final state.
    isClosed = true;
    if (GameObject* go = Target()) go->SetActive(false);
    OnClosed();
    On_ClosedHandle().Invoke(this);
}

// Part of the library's registration.
void RegisterALCanvasRun() {
    RunState::Register<ALCanvas>();
    RunState::Register<ALMessageBox::RunData>();
}

}  // namespace kesh

KESH_TYPE(kesh::ALBaseObject) {}

KESH_TYPE(kesh::ALScreen) {
    KESH_FIELDS(kesh::ALScreen, target, donotCache, screenName);
    t.Method("OpenScreen", &kesh::ALScreen::OpenScreen);
    t.Method("CloseScreen", &kesh::ALScreen::CloseScreen);
    t.Method("BackScreen", &kesh::ALScreen::BackScreen);
}

KESH_TYPE(kesh::ALWindow) {
    KESH_FIELDS(kesh::ALWindow, child, modal, modalAlpha);
    t.Method("SetTopDepth", &kesh::ALWindow::SetTopDepth);
    t.Method("SetBottomDepth", &kesh::ALWindow::SetBottomDepth);
}

KESH_TYPE(kesh::ALDarkModal) {
    KESH_FIELDS(kesh::ALDarkModal, darkImage);
    t.Method("OnClickDarkModal", &kesh::ALDarkModal::OnClickDarkModal);
    t.Method("Close", &kesh::ALDarkModal::Close);
}

KESH_TYPE(kesh::ALMessageBox) {
    KESH_FIELDS(kesh::ALMessageBox, target, boxName);
    t.Method("OpenMessageBox", &kesh::ALMessageBox::OpenMessageBox);
    t.Method("CloseMessageBox", &kesh::ALMessageBox::CloseMessageBox);
}

KESH_TYPE(kesh::TipMessageBox) { KESH_FIELDS(kesh::TipMessageBox, showTime); }

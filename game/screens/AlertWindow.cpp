/*
 * Carries a message and up to three callbacks into the dialog through an untyped argument list,
 * and runs the callbacks as the dialog is left. The shorter Show forms fill in defaults and end in
 * the longest one, which packs five values in a fixed order. OnShowIng unpacks them by the same
 * positions and types, so the two must change together.
 */
#include "game/screens/AlertWindow.h"

#include <utility>

#include "engine/input/EventSystem.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

namespace {
template <class T>
const T* AlertArgAt(const ScreenArgs& args, size_t index) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short
    // list and a wrong type look alike to the caller.
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

AlertWindow::Action ActionAt(const ScreenArgs& args, size_t index) {
    const auto* action = AlertArgAt<AlertWindow::Action>(args, index);
    return action ? *action : nullptr;
}
}  // namespace

void AlertWindow::Show(const std::string& content) { Show(content, AlertButtonType::confirm, nullptr, nullptr, nullptr); }

// Passing only an action brings up both buttons; with no cancel action given, that button just
// closes the window.
void AlertWindow::Show(const std::string& content, Action confirmAction) {
    Show(content, AlertButtonType::confirmAndCancel, std::move(confirmAction), nullptr, nullptr);
}

void AlertWindow::Show(const std::string& content, AlertButtonType buttonType) { Show(content, buttonType, nullptr, nullptr, nullptr); }

void AlertWindow::Show(const std::string& content, AlertButtonType buttonType, Action confirmAction) {
    Show(content, buttonType, std::move(confirmAction), nullptr, nullptr);
}

void AlertWindow::Show(const std::string& content, AlertButtonType buttonType, Action confirmAction, Action cancleAction) {
    Show(content, buttonType, std::move(confirmAction), std::move(cancleAction), nullptr);
}

void AlertWindow::Show(const std::string& content, AlertButtonType buttonType, Action confirmAction, Action cancleAction,
                       Action closeAction) {
    if (!KeshManager::Inited()) return;
    GUIControl::OpenWindow(ScreenName::AlertWindow, false,
                           ScreenArgs{content, buttonType, std::move(confirmAction), std::move(cancleAction), std::move(closeAction)});
}

void AlertWindow::OnShowIng(const ScreenArgs& args) {
    KeshWindow::OnShowIng(args);
    // With fewer than five arguments, or a wrong type in the first two, the label, buttons and
    // stored actions stay as they were.
    if (args.size() < 5) return;
    const auto* content = AlertArgAt<std::string>(args, 0);
    const auto* type = AlertArgAt<AlertButtonType>(args, 1);
    if (!content || !type) return;
    if (descLabel) descLabel->ChangeText(*content);
    if (grid) grid->repositionNow(true);
    // For cancel this gives false here and true below; for confirmAndCancel both are true.
    const bool withConfirm = *type == AlertButtonType::confirm || *type == AlertButtonType::confirmAndCancel;
    const bool withCancel = *type == AlertButtonType::cancel || *type == AlertButtonType::confirmAndCancel;
    if (confirmObj) confirmObj->SetActive(withConfirm);
    if (cancleObj) cancleObj->SetActive(withCancel);
    // Assigned even when empty, so an action left from an earlier showing is cleared.
    confirm = ActionAt(args, 2);
    cancle = ActionAt(args, 3);
    closeAction = ActionAt(args, 4);
    currentType = *type;
}

void AlertWindow::OnShowed() {
    KeshWindow::OnShowed();
    HoverFirstItem();
}

void AlertWindow::HoverFirstItem() {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    // Relies on the active states set in OnShowIng: for the cancel type the confirm object is off,
    // so the cancel button gets the selection.
    if (confirmObj && confirmObj->activeSelf())
        events->SetSelectedGameObject(confirmObj.get());
    else if (cancleObj && cancleObj->activeSelf())
        events->SetSelectedGameObject(cancleObj.get());
}

void AlertWindow::CloseThen(Action action) {
    CloseScreen();
    if (action) action();
}

void AlertWindow::ConfirmHandle() { CloseThen(confirm); }

void AlertWindow::CancleHandle() { CloseThen(cancle); }

void AlertWindow::OnClosing() {
    KeshWindow::OnClosing();
    // Runs a local copy, so the function object stays alive even if the action leads to
    // closeAction being overwritten.
    if (Action action = closeAction) action();
}

}  // namespace kesh

KESH_TYPE(kesh::AlertWindow) {
    using kesh::AlertWindow;
    KESH_FIELDS(AlertWindow, descLabel, grid, confirmObj, cancleObj);
    t.Method("ConfirmHandle", &AlertWindow::ConfirmHandle);
    t.Method("CancleHandle", &AlertWindow::CancleHandle);
    t.Method("CloseSelf", &AlertWindow::CloseSelf);
}
KESH_TYPE(kesh::UI_PlayTipWindow) { t.Method("Close", &kesh::UI_PlayTipWindow::Close); }

/*
 * Runs the game page from awakening to destruction: it registers itself as the live view, marks
 * the view initialized after a short delay and shows the prop bar while enabled. Back key and home
 * button lead to the same quit alert, whose confirmation changes the flow to the menu. The live
 * view is kept in the run state, so other code reaches it without a reference.
 */
#include "game/screens/UI_GameView.h"

#include <functional>

#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "game/progression/AchievementUnlockListener.h"
#include "game/progression/Flows.h"
#include "game/screens/PropItems.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/AlertWindow.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

// A missing translation shows the key itself as the text. QuitToTitle is static, so the alert
// holds no pointer to a view that may be gone.
void ShowQuitAlert() {
    std::string text = LocalizationManager::GetLocalization("UI_QuitToTitle").value_or("UI_QuitToTitle");
    AlertWindow::Show(text, AlertButtonType::confirmAndCancel, &UI_GameView::QuitToTitle);
}

}  // namespace

void UI_GameView::OnAwake() { Run().controller = Ptr<UI_GameView>(this); }

void UI_GameView::OnStart() {
    // Called by name, so the string must match the method registered at the end of the file.
    Invoke("InitData", initDelay);
    viewGroup = Ptr<CanvasGroup>(GetComponent<CanvasGroup>());
}

void UI_GameView::OnDestroyed() {
    KeshView::OnDestroyed();
    // The strip's scroll gate opens only under a live game view.
    if (Run().controller.get() == this) {
        Run().controller = nullptr;
        VellicorGameManager::gameViewInitialized() = false;
    }
}

void UI_GameView::OnEnabled() {
    KeshView::OnEnabled();
    UI_PropItemManager::Show();
}

void UI_GameView::OnDisabled() {
    KeshView::OnDisabled();
    UI_PropItemManager::Close();
}

void UI_GameView::OnShowIng(const ScreenArgs& args) {
    if (args.empty()) return;
    // The argument must be stored as std::function<void()>; a bare lambda inside the any has
    // another type and is skipped.
    if (const auto* action = std::any_cast<std::function<void()>>(&args.front()); action && *action) (*action)();
}

void UI_GameView::OnShowed() { Keshgame::SaveDataManager::Global().SetBool("ContainsGame", true); }

void UI_GameView::ShowPauseWindow() {
    // An open window, the quit alert included once it is listed, keeps a second alert from being
    // stacked on it.
    if (!GUIControl::CurrentWindowList().empty()) return;
    ShowQuitAlert();
}

void UI_GameView::InitData() {
    VellicorGameManager::gameViewInitialized() = true;
    AchievementUnlockListener().Check();
}

void UI_GameView::OpenEnding() { GUIControl::OpenWindow(ScreenName::Ending, true); }

void UI_GameView::OpenGroup() {
    if (!viewGroup) return;
    viewGroup->alpha = 1;
    viewGroup->interactable = true;
    viewGroup->blocksRaycasts = true;
}

void UI_GameView::CloseGroup() {
    if (!viewGroup) return;
    // Transparency alone would leave the hidden group catching touches, so input is switched off
    // with it.
    viewGroup->alpha = 0;
    viewGroup->interactable = false;
    viewGroup->blocksRaycasts = false;
}

void UI_GameView::QuitToTitle() { Visitor::Flow().Change<FlowMenu>(); }

void GameViewHome::ShowPauseWindow() {
    // Unlike the back key's path, the button also needs the click gate to be open.
    if (!VellicorGameManager::Clickable() || !GUIControl::CurrentWindowList().empty()) return;
    ShowQuitAlert();
}

}  // namespace kesh

KESH_TYPE(kesh::UI_GameView) {
    using kesh::UI_GameView;
    KESH_FIELDS(UI_GameView, viewGroup);
    t.Method("InitData", &UI_GameView::InitData)
        .Method("ShowPauseWindow", &UI_GameView::ShowPauseWindow)
        .Method("OpenEnding", &UI_GameView::OpenEnding)
        .Method("OpenGroup", &UI_GameView::OpenGroup)
        .Method("CloseGroup", &UI_GameView::CloseGroup);
}

KESH_TYPE(kesh::GameViewHome) { t.Method("ShowPauseWindow", &kesh::GameViewHome::ShowPauseWindow); }

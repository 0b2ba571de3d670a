/*
 * Closes a window on click and, if set to hide in story mode, follows the game's mode events.
 * Story mode hides the button and play mode brings it back, unless a mini-game unlock has locked
 * it. The lock holds until the button's own window is shown again.
 */
#include "game/screens/behaviours/CloseWindowButton.h"

#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

void CloseWindowButton::OnStart() {
    if (!hideInStoryMode) return;
    // Its window is cached: an unlock of one showing hides the button only until the next.
    KeshScreen::On_ShowingHandle().Add(Delegate<void(KeshScreen*)>(this, &CloseWindowButton::OnScreenShowing));
    AddListener("OnMiniGameUnlock", &CloseWindowButton::OnMiniGameUnlock);
    AddListener("InStoryMode", &CloseWindowButton::OnStoryMode);
    AddListener("InPlayMode", &CloseWindowButton::OnPlayMode);
}

void CloseWindowButton::OnMiniGameUnlock(std::string) {
    locked = true;
    gameObject()->SetActive(false);
}

void CloseWindowButton::OnScreenShowing(KeshScreen* screen) {
    if (!screen || !GUIControl::IsMatchScreen(screen->screenName, screenName)) return;
    locked = false;
    gameObject()->SetActive(true);
}

void CloseWindowButton::OnStoryMode() { gameObject()->SetActive(false); }

// The lock is read when the delay ends, so an unlock within those 0.3 seconds still keeps the
// button hidden.
void CloseWindowButton::OnPlayMode() { Invoke("ShowTask", 0.3f); }

void CloseWindowButton::ShowTask() {
    if (!locked) gameObject()->SetActive(true);
}

void CloseWindowButton::Close() {
    // The click does nothing while input is blocked or when the window is not found.
    if (GameInputGate::Controllable() && GUIControl::GetWindow(screenName)) GUIControl::CloseWindow(screenName);
}

}  // namespace kesh

KESH_TYPE(kesh::CloseWindowButton) {
    using T = kesh::CloseWindowButton;
    KESH_FIELDS(T, screenName, hideInStoryMode, locked);
    t.Method("ShowTask", &T::ShowTask);
    t.Method("Close", &T::Close);
}

/*
 * Raises an event when a screen starts closing, listening only while the component is enabled. The
 * handle passed to Remove is built from the same object and method as the one added, which is how
 * the two are matched.
 */
#include "game/screens/behaviours/DoEventWhenWindowClosing.h"

#include "engine/tweenlib/Tween.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshScreen.h"

namespace kesh {

void DoEventWhenWindowClosing::OnEnable() {
    KeshScreen::On_ClosingHandle().Add(KeshScreen::ScreenHandle(this, &DoEventWhenWindowClosing::OnClosing));
}

void DoEventWhenWindowClosing::OnDisable() {
    KeshScreen::On_ClosingHandle().Remove(KeshScreen::ScreenHandle(this, &DoEventWhenWindowClosing::OnClosing));
}

void DoEventWhenWindowClosing::OnClosing(KeshScreen* screen) {
    // An empty name accepts a null screen too; a set name needs a screen to compare with.
    if (screenName.empty() || (screen && screen->screenName == screenName)) _closingEvent.Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::DoEventWhenWindowClosing) { KESH_FIELDS(kesh::DoEventWhenWindowClosing, _closingEvent, screenName); }

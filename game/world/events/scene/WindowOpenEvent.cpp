#include "game/world/events/scene/WindowOpenEvent.h"

#include "engine/core/Debug.h"
#include "framework/core/screens/GUIControl.h"
#include "game/world/events/scene/SceneEventHelpers.h"

namespace kesh {

using scene_event::OwnerName;

void WindowOpenEvent::EventAction() {
    ScreenName screen = GUIControlQuickCode::ToScreenName(windowName);
    if (screen == ScreenName::None) {
        Debug::LogError(OwnerName(this) + ": \"" + windowName + "\" names no window", this);
        return;
    }
    GUIControl::OpenWindow(screen);
    // A form window grows out of its opener; plain windows have no such step.
    if (KeshWindow* window = GUIControl::GetWindow(screen); window && window->GetType().FindMethod("OpenWindowForm"))
        InvokeMethod(*window, "OpenWindowForm");
}

}  // namespace kesh

KESH_TYPE(kesh::WindowOpenEvent) { KESH_FIELDS(kesh::WindowOpenEvent, windowName); }

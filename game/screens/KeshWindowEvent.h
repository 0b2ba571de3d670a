#pragma once
// KeshWindowEvent: the window base of the windows a scene event opens (GetLoadWindow, then
// OpenWindowForm). It carries the fading background that its close routine fades out first.
// KeshViewEvent: the matching view base, looked up without being shown.

#include <functional>
#include <string_view>

#include "engine/time/Routine.h"
#include "framework/core/screens/KeshWindow.h"
#include "game/screens/GraphicFade.h"
#include "game/world/events/EventAbstract.h"

namespace kesh {

class KeshWindowEvent : public KeshWindow {
    KESH_OBJECT(KeshWindowEvent, KeshWindow)
public:
    Ptr<GraphicFade> fade_Back;
    bool hasCameraEffect = false;

    // Set by a subclass while it changes page; the fade close clears it.
    bool changing = false;
    bool Changing() const { return changing; }

    // Opens the window of that name and returns it; null when it is not a KeshWindowEvent.
    static KeshWindowEvent* GetLoadWindow(std::string_view screenName);
    virtual void OpenWindowForm() {}
    virtual void CloseWindowForm() {}
    void OnBackScreenHandle() override { CloseWindowForm(); }

    // Fires the scene events on the object that carries `events`.
    void EventOn(EventAbstract* events);

    // True when another shown window is a KeshWindowEvent with a camera effect.
    bool CheckWindowsStatus() const;
    void OpenCameraEffect() {}
    void CloseCameraEffect() {}

    // Waits while `stillPlaying` says so, then fades the background out and closes the window.
    Routine AnimToFadeClose(std::function<bool()> stillPlaying);
    // Waits while `stillPlaying` says so, then calls back.
    Routine AnimOverCallBack(std::function<bool()> stillPlaying, std::function<void()> callBack);
};

class KeshViewEvent : public KeshView {
    KESH_OBJECT(KeshViewEvent, KeshView)
public:
    // The view of that name from the screen manager, not shown; null when there is none.
    static KeshViewEvent* GetLoadWindow(std::string_view screenName);
    // Fires every scene event on the object that carries `events` and on its children.
    void EventOn(EventAbstract* events);
};

}  // namespace kesh

/*
 * Passes screen requests on to GUIControl by name, with empty names in the two start fields
 * meaning no action.
 */
#include "app/demo/ScreensDemo.h"

#include "framework/core/screens/GUIControl.h"

namespace kesh::demo {

void ScreensDemo::Start() {
    if (!firstView.empty()) GUIControl::ChangeView(firstView);
    // Goes through OpenAutoWindow, which takes no argument and supplies the window name itself, as
    // Invoke passes only a method name and a delay.
    if (!autoOpenWindow.empty()) Invoke("OpenAutoWindow", autoOpenDelay);
}

void ScreensDemo::OpenWindow(std::string name) { GUIControl::OpenWindow(name); }

void ScreensDemo::CloseCurrentWindow() { GUIControl::CloseCurrentWindow(); }

void ScreensDemo::ChangeView(std::string name) { GUIControl::ChangeView(name); }

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::ScreensDemo) {
    using kesh::demo::ScreensDemo;
    KESH_FIELDS(ScreensDemo, firstView, autoOpenWindow, autoOpenDelay);
    t.Method("OpenWindow", &ScreensDemo::OpenWindow);
    t.Method("CloseCurrentWindow", &ScreensDemo::CloseCurrentWindow);
    t.Method("ChangeView", &ScreensDemo::ChangeView);
    t.Method("OpenAutoWindow", &ScreensDemo::OpenAutoWindow);
}

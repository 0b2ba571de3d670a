#include "app/demo/ScreensDemo.h"

#include "framework/core/screens/GUIControl.h"

namespace kesh::demo {

void ScreensDemo::Start() {
    if (!firstView.empty()) GUIControl::ChangeView(firstView);
    if (!autoOpenWindow.empty()) Invoke("OpenAutoWindow", autoOpenDelay);
}

void ScreensDemo::OpenWindow(std::string name) { GUIControl::OpenWindow(name); }

void ScreensDemo::CloseCurrentWindow() { GUIControl::CloseCurrentWindow(); }

void ScreensDemo::ChangeView(std::string name) { GUIControl::ChangeView(name); }

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::ScreensDemo) {
    using kesh::demo::ScreensDemo;
    t.Field("firstView", &ScreensDemo::firstView);
    t.Field("autoOpenWindow", &ScreensDemo::autoOpenWindow);
    t.Field("autoOpenDelay", &ScreensDemo::autoOpenDelay);
    t.Method("OpenWindow", &ScreensDemo::OpenWindow);
    t.Method("CloseCurrentWindow", &ScreensDemo::CloseCurrentWindow);
    t.Method("ChangeView", &ScreensDemo::ChangeView);
    t.Method("OpenAutoWindow", &ScreensDemo::OpenAutoWindow);
}

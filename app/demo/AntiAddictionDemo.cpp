/*
 * Start sets up the kit in a fixed order: current data, canvas, then the notice and the panel;
 * without a canvas no window is opened.
 */
#include "app/demo/AntiAddictionDemo.h"

#include "engine/core/Debug.h"
#include "kits/antiaddiction/AntiCanvas.h"
#include "kits/antiaddiction/AntiGUIControl.h"

namespace kesh::demo {

void AntiAddictionDemo::Start() {
    AntiData data;
    AntiData::SetCurrent(data);
    if (!AntiCanvas::Create(transform(), data)) return;
    // The configuration may still be there from an earlier visit, so it is registered only when
    // absent.
    if (!AntiGUIControl::GetWindowCfg("AntiDemoNotice")) AntiGUIControl::RegisterWindow({"AntiDemoNotice", "AntiDemoNoticeWindow"});
    AntiGUIControl::OpenWindow("AntiDemoNotice");
    AntiGUIControl::OpenWindow("AntiDemoPanel");
    Debug::Log("anti-addiction demo: current window " + AntiGUIControl::CurrentWindowName());
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::AntiAddictionDemo) {}

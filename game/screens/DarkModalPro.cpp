/*
 * Keeps the dark background that woke last in the per-run data, where static calls read or change
 * whether a click may close the window. The remaining methods act on their own instance's image
 * and leave things alone when it has none.
 */
#include "game/screens/DarkModalPro.h"

#include "engine/core/Debug.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"

namespace kesh {

void DarkModalPro::OnAwake() {
    DarkModal::OnAwake();
    // A second live instance is only reported: the newcomer still takes over, so static calls go
    // to whichever woke last.
    if (Run()._controller && Run()._controller.get() != this) Debug::LogError("错误的情况, DarkModal已在场上存在");
    Run()._controller = Ptr<DarkModalPro>(this);
}

bool DarkModalPro::CloseEnable() { return Run()._controller && Run()._controller->isEnableModal; }

void DarkModalPro::CloseEnable(bool value) {
    // A value refused here is dropped, not kept for when the lock ends.
    if (StroyLock() || !Run()._controller) return;
    Run()._controller->isEnableModal = value;
}

bool DarkModalPro::RaycastTarget() const { return darkBackgroundImage && darkBackgroundImage->raycastTarget; }

void DarkModalPro::RaycastTarget(bool value) {
    if (darkBackgroundImage) darkBackgroundImage->raycastTarget = value;
}

void DarkModalPro::DarkModalDarkImmediately() {
    if (darkBackgroundImage) darkBackgroundImage->color = Color{0, 0, 0, 1};
}

void DarkModalPro::DarkModalClear(float durtion) {
    if (!darkBackgroundImage) return;
    KeshGame::Tween::KeshTweenModuleUI::TweenColor(darkBackgroundImage.get(), durtion, darkBackgroundImage->color, Color{0, 0, 0, 0});
}

}  // namespace kesh

KESH_TYPE(kesh::DarkModalPro) {
    using kesh::DarkModalPro;
    t.Method("DarkModalDarkImmediately", &DarkModalPro::DarkModalDarkImmediately);
    t.Method("DarkModalClear", &DarkModalPro::DarkModalClear);
}

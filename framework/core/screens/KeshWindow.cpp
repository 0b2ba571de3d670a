/*
 * Treats a window's depth as its node's sibling index and passes dark modal clicks on to the
 * window. The depth is not stored here, so each read shows the present order, including changes
 * made elsewhere.
 */
#include "framework/core/screens/KeshWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

namespace {
// Gives null when the node has a plain Transform, which each caller tests for.
RectTransform* RectOf(const KeshWindow& window) { return dynamic_cast<RectTransform*>(window.transform()); }
}  // namespace

int KeshWindow::Depth() const {
    RectTransform* rect = RectOf(*this);
    return rect ? rect->GetSiblingIndex() : 0;
}

void KeshWindow::Depth(int value) {
    if (RectTransform* rect = RectOf(*this)) rect->SetSiblingIndex(value);
}

void KeshWindow::SetTopDepth() {
    // Among three siblings the window ends up at index 2, and Depth() then returns 2.
    if (RectTransform* rect = RectOf(*this)) rect->SetAsLastSibling();
}

void KeshWindow::SetBottomDepth() {
    if (RectTransform* rect = RectOf(*this)) rect->SetAsFirstSibling();
}

void KeshWindow::ClickDarkModal() {
    // The match is by name, so a click is dropped while another window is current.
    if (GUIControl::IsCurrentWindow(screenName)) OnClickModalHandle();
}

}  // namespace kesh

KESH_TYPE(kesh::SceneBlurData) { KESH_FIELDS(kesh::SceneBlurData, useBlurEffect, showDuration, closeDuration); }
KESH_TYPE(kesh::KeshWindow) {
    using kesh::KeshWindow;
    KESH_FIELDS(KeshWindow, child, modal, modalAlpha, sceneBlurEffect);
    t.Method("SetTopDepth", &KeshWindow::SetTopDepth);
    t.Method("SetBottomDepth", &KeshWindow::SetBottomDepth);
    t.Method("ClickDarkModal", &KeshWindow::ClickDarkModal);
}

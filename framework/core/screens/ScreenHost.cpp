/*
 * Ties a scene's layers to the screen manager for as long as the host lives. Waking builds the
 * dark modal, installs the layers and subscribes to window changes; destruction unsubscribes and
 * hands the earlier layers back.
 */
#include "framework/core/screens/ScreenHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/KeshUISetting.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

void ScreenHost::OnReadyAwake() {
    BaseObject::OnReadyAwake();
    if (darkPrefab) {
        if (GameObject* made = KeshTool::Instance(darkPrefab.get(), windowLayer.get())) {
            made->name = "DarkModal";
            KeshTool::ResetRectTransformOffset(made->transform());
            // A template without a DarkModal component leaves this null; UpdateDarkModal then
            // skips the modal but still raises the blur events.
            _darkModal = Ptr<DarkModal>(made->GetComponent<DarkModal>());
        }
    }

    ScreenProperty property;
    property.viewLayerParent = sceneLayer;
    property.windowLayerParent = windowLayer;
    property.viewFolder = "Views";
    property.windowFolder = "Windows";
    if (KeshUISetting* ui = KeshUISetting::Instance()) {
        property.viewCfgs = ui->viewCfgs;
        property.windowCfgs = ui->windowCfgs;
        // An empty setting keeps the default, so the folder stays "Views" unless the asset names
        // another.
        if (!ui->viewFolder.empty()) property.viewFolder = ui->viewFolder;
        if (!ui->windowFolder.empty()) property.windowFolder = ui->windowFolder;
    }
    // Copied before Internal_Init puts the new property in force; it stays empty when there was
    // none.
    if (const ScreenProperty* before = GUIControl::Property()) _previousProperty = *before;
    GUIControl::Internal_Init(property, ScreenReferenceProperty{sceneReferenceCfgs, windowReferenceCfgs});
    GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(this, &ScreenHost::UpdateDarkModal));
    // Run once by hand, because window changes before the subscription did not reach this host.
    UpdateDarkModal();
}

void ScreenHost::OnDestroyed() {
    BaseObject::OnDestroyed();
    GUIControl::On_WindowChangeHandle().Remove(Delegate<void()>(this, &ScreenHost::UpdateDarkModal));
    GUIControl::Internal_RestoreProperty(_previousProperty, sceneLayer.get(), windowLayer.get());
}

void ScreenHost::UpdateDarkModal() {
    KeshWindow* found = GUIControl::NewestModalWindow();
    if (DarkModal* dark = _darkModal.get()) dark->Follow(found);
    // One of the two events fires on every update, so listeners can hear a close with no blur
    // showing.
    if (found && found->sceneBlurEffect.useBlurEffect)
        On_ShowSceneBlurHandle().Invoke(found->sceneBlurEffect);
    else
        On_CloseSceneBlurHandle().Invoke();
}

}  // namespace kesh

KESH_TYPE(kesh::ScreenHost) {
    using kesh::ScreenHost;
    KESH_FIELDS(ScreenHost, sceneLayer, windowLayer, darkPrefab, sceneReferenceCfgs, windowReferenceCfgs);
}

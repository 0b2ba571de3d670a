/*
 * Ties a component's enabled state to the language-changed event: enabling subscribes and
 * refreshes at once, disabling unsubscribes, and the keyed variant hands its subclass the texts of
 * both languages.
 */
#include "framework/core/localisation/LocalizeTarget.h"

namespace kesh {

void LocalizeTarget::OnEnabled() {
    if (!LocalizationManager::IsInit()) return;
    OnAddListenerHandle();
    // Shows the current language now, since the event reports only later switches.
    OnLocalizeUpdateHandle();
}

void LocalizeTarget::OnDisabled() {
    if (!LocalizationManager::IsInit()) return;
    OnRemoveListenerHandle();
}

void LocalizeTarget::OnAddListenerHandle() { LocalizationManager::On_LanguageChanged().Add(ChangedHandler()); }

void LocalizeTarget::OnRemoveListenerHandle() { LocalizationManager::On_LanguageChanged().Remove(ChangedHandler()); }

void LocalizeKeyTarget::OnAddListenerHandle() {
    if (!key.empty()) LocalizeTarget::OnAddListenerHandle();
}

void LocalizeKeyTarget::OnRemoveListenerHandle() {
    // Pairs with the add only if key stayed non-empty while enabled.
    if (!key.empty()) LocalizeTarget::OnRemoveListenerHandle();
}

void LocalizeKeyTarget::OnLocalizeUpdateHandle() {
    if (key.empty()) return;
    OnDoLocalizeHandle(LocalizationManager::GetLocalization(key), LocalizationManager::GetSecondaryLocalization(key));
}

}  // namespace kesh

KESH_TYPE(kesh::LocalizeTarget) {}
KESH_TYPE(kesh::LocalizeKeyTarget) { KESH_FIELDS(kesh::LocalizeKeyTarget, key); }

#pragma once
// LocalizeTarget: the base of components that show localised content; while enabled (and once
// the manager is initialised) it follows language changes. LocalizeKeyTarget refreshes one text id.

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/app/BaseObject.h"
#include "framework/core/localisation/LocalizationManager.h"

namespace kesh {

class LocalizeTarget : public BaseObject {
    KESH_OBJECT(LocalizeTarget, BaseObject)
public:
    // Subscribes and refreshes, only when the manager is initialised.
    void OnEnabled() override;
    void OnDisabled() override;

    void OnLanguageChanged() { OnLocalizeUpdateHandle(); }
    void UpdateLocalize() { OnLocalizeUpdateHandle(); }

    std::optional<std::string> GetLocalizeText(std::string_view id) const { return LocalizationManager::GetLocalization(id); }
    LanguageId CurrentLanguage() const { return LocalizationManager::CurrentLanguage(); }
    LanguageId SecondaryLanguage() const { return LocalizationManager::SecondaryLanguage(); }

protected:
    virtual void OnAddListenerHandle();
    virtual void OnRemoveListenerHandle();
    virtual void OnLocalizeUpdateHandle() {}

    LocalizationManager::LanguageChangedHandle ChangedHandler() { return {this, &LocalizeTarget::OnLanguageChanged}; }
};

class LocalizeKeyTarget : public LocalizeTarget {
    KESH_OBJECT(LocalizeKeyTarget, LocalizeTarget)
public:
    // The localisation id; an empty key neither subscribes nor refreshes.
    std::string key;

protected:
    void OnAddListenerHandle() override;
    void OnRemoveListenerHandle() override;
    void OnLocalizeUpdateHandle() override;
    // Receives the key's text in the primary and the secondary language (absent when missing).
    virtual void OnDoLocalizeHandle(const std::optional<std::string>& primary, const std::optional<std::string>& secondary) = 0;
};

// Marks a text field as holding a localisation id, for an editor's picker.
struct LocalizeIdAttribute {
    std::string filter;
    int maxChar = 30;
    explicit LocalizeIdAttribute(std::string filter = {}, int maxChar = 30) : filter(std::move(filter)), maxChar(maxChar) {}
};

}  // namespace kesh

/*
 * Keeps the text tables of a primary and an optional secondary language in per-run state and swaps
 * their contents when a language changes. Init, ChangeLanguage and ChangeSecondaryLanguage go
 * through SwitchLanguage, which resolves the requested language, records it and loads its file
 * into the existing table; listeners are told afterwards. Init has to come first, because until
 * then the change and reload calls return without effect.
 */
#include "framework/core/localisation/LocalizationManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/Application.h"

namespace kesh {

void LocalizationManager::Init(LanguageId primary, LanguageId secondary, LanguageId preferDefault) {
    if (isInit()) return;
    Debug::Log("[LocalizationManager]初始化：primaryLanguage=" + LanguageIdName(primary) +
               " secondaryLanguage=" + LanguageIdName(secondary) + " preferDefaultLanguage=" + LanguageIdName(preferDefault));
    isInit() = true;
    // Stored before the first switch, because a primary of None is resolved through
    // DefaultLanguage, which reads this value.
    preferDefaultLanguageId() = preferDefault;
    SwitchLanguage(primary, primaryLanguageId(), primaryLocalizeData());
    // SwitchLanguage would turn None into the default language, so this check is what leaves an
    // unwanted secondary table unloaded.
    if (secondary != LanguageId::None) SwitchLanguage(secondary, secondaryLanguageId(), secondaryLocalizeData());
    // Comes last so that listeners look up texts in tables that are already switched.
    On_LanguageChanged().Invoke();
}

void LocalizationManager::ChangeLanguage(LanguageId language) {
    if (!isInit()) return;
    SwitchLanguage(language, primaryLanguageId(), primaryLocalizeData());
    On_LanguageChanged().Invoke();
}

void LocalizationManager::ChangeSecondaryLanguage(LanguageId language) {
    if (!isInit()) return;
    SwitchLanguage(language, secondaryLanguageId(), secondaryLocalizeData());
    On_LanguageChanged().Invoke();
}

void LocalizationManager::Reload() {
    if (!isInit()) return;
    primaryLocalizeData().Reload();
    if (secondaryLanguageId() != LanguageId::None) secondaryLocalizeData().Reload();
}

void LocalizationManager::SwitchLanguage(LanguageId language, LanguageId& current, LocalizationCfg& table) {
    language = CheckValid(language);
    // An unchanged language skips the file; Reload is the way to read it again.
    if (language == current) return;
    current = language;
    // An unlisted language reads the first listed language's texts but keeps its own id.
    table.LoadFile("Config/" + GetLanguageConfig(language).file);
}

std::optional<std::string> LocalizationManager::GetLocalization(std::string_view id) { return PrimaryLocalizeCfg().GetText(id); }

std::optional<std::string> LocalizationManager::GetSecondaryLocalization(std::string_view id) { return secondaryLocalizeData().GetText(id); }

LanguageId LocalizationManager::DeviceLanguage() {
    auto system = Application::systemLanguage();
    if (system == SystemLanguage::ChineseSimplified) return LanguageId::Chinese;
    if (system == SystemLanguage::Unknown) return LanguageId::None;
    // The cast relies on LanguageId and SystemLanguage using the same numbers for the remaining
    // languages.
    return static_cast<LanguageId>(static_cast<int>(system));
}

LanguageId LocalizationManager::DefaultLanguage() {
    LanguageCfg& table = LanguageTable();
    if (LanguageId device = DeviceLanguage(); table.HasLanguage(device)) return device;
    if (table.HasLanguage(preferDefaultLanguageId())) return preferDefaultLanguageId();
    return table.DefaultLanguage();
}

const LanguageVO& LocalizationManager::GetLanguageConfig(LanguageId language) {
    LanguageCfg& table = LanguageTable();
    return table.HasLanguage(language) ? table.GetLanguageData(language) : table.GetFirstLanguage();
}

LocalizationCfg LocalizationManager::Internal_CreateLocalizationCfg(LanguageId language) {
    return LocalizationCfg("Config/" + GetLanguageConfig(language).file);
}

LocalizationCfg& LocalizationManager::PrimaryLocalizeCfg() {
    EnsureInitInEditor();
    return primaryLocalizeData();
}

}  // namespace kesh

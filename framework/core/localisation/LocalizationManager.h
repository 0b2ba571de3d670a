#pragma once
// LocalizationManager: the static text service. It chooses a primary language (the one shown)
// and optionally a secondary one, keeps their text tables loaded, answers lookups by localisation
// id and tells its listeners when a language changes.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/localisation/LanguageCfg.h"
#include "framework/core/localisation/LocalizationCfg.h"

namespace kesh {

class LocalizationManager {
public:
    using LanguageChangedHandle = Delegate<void()>;

    // Listeners run in the order added, inside Init, ChangeLanguage and ChangeSecondaryLanguage.
    static Event<void()>& On_LanguageChanged() { return Run().On_LanguageChanged; }

    // Once per run: logs the choice, switches the primary language (and the secondary one when
    // not None), then notifies. Later calls do nothing.
    static void Init(LanguageId primary, LanguageId secondary, LanguageId preferDefault);
    // Only once initialised; notify also when the language stays the same.
    static void ChangeLanguage(LanguageId language);
    static void ChangeSecondaryLanguage(LanguageId language);
    // Only once initialised: reads the tables again, without notifying.
    static void Reload();

    // Primary table only; absent for an id without a row (no fall-back to another language).
    static std::optional<std::string> GetLocalization(std::string_view id);
    static std::optional<std::string> GetSecondaryLocalization(std::string_view id);

    // The system language, simplified Chinese read as Chinese and the unknown language as None.
    static LanguageId DeviceLanguage();
    // The device language when listed, else the preferred one when listed, else the first listed,
    // else English.
    static LanguageId DefaultLanguage();
    static LanguageId CheckValid(LanguageId language) { return language == LanguageId::None ? DefaultLanguage() : language; }
    static bool CheckInit() { return isInit(); }
    static bool IsInit() { return isInit(); }

    // The language's row when listed, else the first row (or the empty record).
    static const LanguageVO& GetLanguageConfig(LanguageId language);
    // A new table loaded from "Config/" and the language's file.
    static LocalizationCfg Internal_CreateLocalizationCfg(LanguageId language);

    static LanguageCfg& LanguageTable() { return LanguageCfg::Instance(); }
    static LocalizationCfg& PrimaryLocalizeCfg();
    static LocalizationCfg& SecondaryLocalizeCfg() { return secondaryLocalizeData(); }
    static LanguageId CurrentLanguage() { return primaryLanguageId(); }
    static LanguageId SecondaryLanguage() { return secondaryLanguageId(); }
    static LanguageId PreferDefaultLanguage() { return preferDefaultLanguageId(); }

    // The editor initialises on first use outside play; this engine always plays, so it does nothing.
    static void EnsureInitInEditor() {}

private:
    static void SwitchLanguage(LanguageId language, LanguageId& current, LocalizationCfg& table);

    // The same two tables for the whole run; a language change reloads them in place.
    static LocalizationCfg& primaryLocalizeData() { return Run().primaryLocalizeData; }
    static LocalizationCfg& secondaryLocalizeData() { return Run().secondaryLocalizeData; }
    static bool& isInit() { return Run().isInit; }
    static LanguageId& primaryLanguageId() { return Run().primaryLanguageId; }
    static LanguageId& secondaryLanguageId() { return Run().secondaryLanguageId; }
    static LanguageId& preferDefaultLanguageId() { return Run().preferDefaultLanguageId; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Event<void()> On_LanguageChanged;
        LocalizationCfg primaryLocalizeData;
        LocalizationCfg secondaryLocalizeData;
        bool isInit = false;
        LanguageId primaryLanguageId = LanguageId::None;
        LanguageId secondaryLanguageId = LanguageId::None;
        LanguageId preferDefaultLanguageId = LanguageId::None;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

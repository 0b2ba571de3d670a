#pragma once
// SaveDataManager: the static facade of the save stores by role. Default is the working save,
// Global the player settings (the working save when no settings store is installed), Local a
// spare role. Each role relays its store's events through a dispatcher that outlives the store.

#include <memory>
#include <string>

#include "engine/core/RunState.h"
#include "framework/data/BaseSaveData.h"
#include "framework/data/SaveEventDispatcher.h"

namespace Keshgame {

class SaveDataManager {
public:
    static SaveEventDispatcher& localEvent() { return S().localEvent; }
    static SaveEventDispatcher& defaultEvent() { return S().defaultEvent; }
    static SaveEventDispatcher& globalEvent() { return S().globalEvent; }

    // The installed store; before one is installed, a placeholder over the preference store.
    static BaseSaveData& Default();
    static BaseSaveData& Local();
    static BaseSaveData& Global();
    // Installing disposes the store installed before (its pending changes are not saved) and drops
    // the player-settings caches when the store behind Global changes.
    static void SetDefault(std::shared_ptr<BaseSaveData> store);
    static void SetLocal(std::shared_ptr<BaseSaveData> store);
    static void SetGlobal(std::shared_ptr<BaseSaveData> store);
    // Shared handles, for callers that must keep a store alive across a call that may replace it.
    static std::shared_ptr<BaseSaveData> DefaultPtr();
    static std::shared_ptr<BaseSaveData> GlobalPtr();
    static bool HasGlobal() { return S().m_global != nullptr; }

    static std::string DefaultSaveFolderPath();

    // Shortcuts on Default.
    template <class E>
    requires std::is_enum_v<E>
    static void SetData(const std::string& key, E value) { Default().SetEnum(key, value); }
    static void SetData(const std::string& key, int value) { Default().SetInt(key, value); }
    static void SetData(const std::string& key, float value) { Default().SetFloat(key, value); }
    static void SetData(const std::string& key, bool value) { Default().SetBool(key, value); }
    static void SetData(const std::string& key, const std::string& value) { Default().SetString(key, value); }
    static void SetData(const std::string& key, const char* value) { Default().SetString(key, value); }
    template <class E>
    requires std::is_enum_v<E>
    static int GetData(const std::string& key, E defaultValue) { return static_cast<int>(Default().GetEnum(key, defaultValue)); }
    static int GetData(const std::string& key, int defaultValue) { return Default().GetInt(key, defaultValue); }
    static float GetData(const std::string& key, float defaultValue) { return Default().GetFloat(key, defaultValue); }
    static bool GetData(const std::string& key, bool defaultValue) { return Default().GetBool(key, defaultValue); }
    static std::string GetData(const std::string& key, const std::string& defaultValue) { return Default().GetString(key, defaultValue); }
    static std::string GetData(const std::string& key, const char* defaultValue) { return Default().GetString(key, defaultValue); }
    static bool HasData(const std::string& key) { return Default().HasKey(key); }
    static void DeleteData(const std::string& key) { Default().DeleteKey(key); }
    static void DeleteAllData() { Default().DeleteAll(); }
    static void SaveNow() { Default().SaveDataNow(); }
    static void Save() { Default().SaveDataNow(); }
    static void DeleteSaveFile() { Default().DeleteSaveFile(); }

private:
    static bool Install(std::shared_ptr<BaseSaveData>& slot, std::shared_ptr<BaseSaveData> store, SaveEventDispatcher& event);
    static BaseSaveData& OrPlaceholder(std::shared_ptr<BaseSaveData>& slot);

public:
    // One run's stores and dispatchers; the dispatchers go first, detaching from the stores.
    struct RunData {
        std::shared_ptr<BaseSaveData> m_local;
        std::shared_ptr<BaseSaveData> m_defalut;
        std::shared_ptr<BaseSaveData> m_global;
        SaveEventDispatcher localEvent;
        SaveEventDispatcher defaultEvent;
        SaveEventDispatcher globalEvent;
    };

private:
    static RunData& S() { return kesh::RunState::Get<RunData>(); }
};

}  // namespace Keshgame

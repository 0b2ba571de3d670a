#pragma once
// PreferenceStore: string, float and integer values by key, kept in one JSON file in the
// persistent data folder. Loaded when the engine starts, written by Save (and at shutdown when
// changed); the file is replaced atomically.

#include <string>
#include <string_view>

namespace kesh {

class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";

    static void SetString(std::string_view key, std::string_view value);
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    // A key holding another kind of value reads as the default.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk; false when the file could not be written.
    static bool Save();

    // Reads the file of the persistent data folder, replacing what is held (a missing or
    // unreadable file gives an empty store). An unreadable file is moved aside as
    // "<file>.corrupt" first; when it cannot be moved, Save refuses to write over it.
    static void Load();
    static std::string FilePath();
    static bool IsDirty();

private:
    static void KeepCorruptFile(const std::string& why);
};

}  // namespace kesh

/*
 * Holds typed values in one process-wide store that Load fills from a JSON file and Save writes
 * back. Setters and deletions change memory only and mark the store dirty; the engine module loads
 * it at start and saves it at shutdown if that mark is set. An unreadable file that cannot be
 * moved aside blocks saving until the next Load.
 */
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/ConfinedPath.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Engine.h"

namespace kesh {

namespace {
using Value = std::variant<std::string, float, int>;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Set by setters and deletions; cleared by Load and by a Save that succeeds.
    bool dirty = false;
    // An unreadable file that could not be moved aside: never written over.
    bool keepFile = false;
};

Store& S() {
    static Store s;
    return s;
}

// Replaces the whole variant, so a key takes the kind of its latest setter: SetInt over a string
// makes GetString return its default. The store turns dirty even when the value is unchanged.
void Put(std::string_view key, Value v) {
    auto& values = S().values;
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    S().dirty = true;
}

template <class T>
T Read(std::string_view key, T fallback) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    // The kind must match exactly, with no conversion: GetFloat on a key set by SetInt(3) gives
    // the fallback, not 3.0.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

// Part of the library's registration.
void RegisterPreferencesModule() {
    Engine::RegisterModule({"preferences",
                            -100,
                            [] { PreferenceStore::Load(); },
                            [] {
                                // A run that changed nothing leaves the file untouched.
                                if (PreferenceStore::IsDirty()) PreferenceStore::Save();
                            },
                            {}});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
float PreferenceStore::GetFloat(std::string_view key, float defaultValue) { return Read<float>(key, defaultValue); }
int PreferenceStore::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }

bool PreferenceStore::HasKey(std::string_view key) { return S().values.contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = S().values.find(key);
    // Deleting a missing key does not mark the store dirty.
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}

void PreferenceStore::DeleteAll() {
    S().values.clear();
    S().dirty = true;
}

std::string PreferenceStore::FilePath() { return FileSystem::PersistentFile(FileName); }
bool PreferenceStore::IsDirty() { return S().dirty; }

// Each value is written with its kind, so an integer and a float of the same number stay apart.
bool PreferenceStore::Save() {
    if (S().keepFile) {
        Debug::LogError("preferences not saved: the unreadable file " + FilePath() + " is kept as it is");
        return false;
    }
    // Made an object explicitly because a default json value is null: an empty store must write
    // {}, or the next Load would treat the file as unreadable.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : S().values) {
        // Each entry is an object with one member named after the kind, so a float 0.5 under
        // "volume" becomes "volume": {"f": 0.5}. Load accepts exactly these shapes, so the two
        // must change together.
        if (auto* s = std::get_if<std::string>(&value))
            doc[key] = {{"s", *s}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"f", *f}};
        else
            doc[key] = {{"i", std::get<int>(value)}};
    }
    if (!FileSystem::ReplaceAtomically(FilePath(), doc.dump(1))) {
        Debug::LogError("preferences not saved: cannot write " + FilePath());
        return false;
    }
    // Cleared only once the file is replaced; after a failure the store stays dirty and a later
    // save can try again.
    S().dirty = false;
    return true;
}

// Moves an unreadable preferences file aside as "<file>.corrupt" (or .corrupt1, ...) so a
// later save starts fresh without destroying it.
void PreferenceStore::KeepCorruptFile(const std::string& why) {
    std::string path = FilePath();
    std::string error;
    auto kept = FileSystem::KeepAside(path, &error);
    if (!kept) {
        // Makes every Save fail until Load resets the flag, while values can still be set and read
        // in memory.
        S().keepFile = true;
        Debug::LogError("preferences file unreadable (" + why + ") and could not be kept as " + path + ".corrupt: " + error);
        return;
    }
    Debug::LogError("preferences file unreadable (" + why + "); kept as " + *kept + ", starting fresh");
}

void PreferenceStore::Load() {
    // All state is reset before the file is looked at, so each early return below leaves an empty,
    // unchanged store.
    S().values.clear();
    S().dirty = false;
    S().keepFile = false;
    if (!FileSystem::Exists(FilePath())) return;
    JsonReadResult read = JsonIO::ParseFile(FilePath());
    if (!read || !read.json->is_object()) {
        KeepCorruptFile(read ? FilePath() + ": not a JSON object" : read.error);
        return;
    }
    const nlohmann::json& doc = *read.json;
    for (auto& [key, entry] : doc.items()) {
        // Entries of another shape are skipped silently and are absent from the file after the
        // next Save.
        if (!entry.is_object() || entry.size() != 1) continue;
        for (auto& [kind, v] : entry.items()) {
            if (kind == "s" && v.is_string()) {
                S().values.emplace(key, v.get<std::string>());
            } else if ((kind == "f" && v.is_number()) || (kind == "i" && v.is_number_integer())) {
                // A number its kind cannot hold would be kept changed (an infinity, a cut integer).
                const double d = v.get<double>();
                // Unsigned integers are compared as uint64_t because a huge one read as int64_t
                // could wrap to a small negative and pass. Thus 3000000000 under "i" is refused,
                // being above 2147483647, while -5 takes the signed branch and fits. Under "f",
                // 1e39 is too large, but a whole number such as 3 is accepted and becomes 3.0.
                const bool fits = kind == "f" ? std::fabs(d) <= std::numeric_limits<float>::max()
                                              : (v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                                        : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                                              v.get<int64_t>() <= std::numeric_limits<int>::max());
                // Only this entry is dropped; the loop goes on to the remaining keys.
                if (!fits)
                    Debug::LogWarning("preferences: \"" + ConfinedPath::ShownName(key) + "\" holds a number out of range; left out");
                else if (kind == "f")
                    S().values.emplace(key, static_cast<float>(d));
                else
                    S().values.emplace(key, static_cast<int>(v.get<int64_t>()));
            }
        }
    }
}

}  // namespace kesh

#pragma once
// Bytes as the preferences file of the data folder. The rules every load keeps: a file it read
// stays as it is and what it held survives a save and a load unchanged; a file it could not read
// is set aside whole and the store starts empty. Needs an initialised engine (its data folder).

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonIO.h"
#include "engine/platform/PreferenceStore.h"

namespace kesh::fuzz {

inline std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the store answers for a key, read every way.
using PreferenceReading = std::tuple<bool, std::string, float, int>;

inline PreferenceReading ReadPreference(const std::string& key) {
    return {PreferenceStore::HasKey(key), PreferenceStore::GetString(key, "\x01unset"), PreferenceStore::GetFloat(key, -0.5f),
            PreferenceStore::GetInt(key, -7)};
}

// Empty when the load kept the rules, else what went wrong.
inline std::string PreferencesFault(const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path file = PreferenceStore::FilePath();
    const fs::path kept = file.string() + ".corrupt";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::remove(file, ec);
    fs::remove(kept, ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    PreferenceStore::Load();
    std::optional<nlohmann::json> doc = JsonIO::Parse(bytes, true);
    std::vector<std::string> keys;
    if (doc && doc->is_object())
        for (auto it = doc->begin(); it != doc->end(); ++it) keys.push_back(it.key());

    std::string verdict;
    if (fs::exists(kept)) {
        if (!keys.empty() || (doc && doc->is_object()))
            verdict = "a readable file was set aside";
        else if (FileBytes(kept) != bytes)
            verdict = "the copy set aside is not the whole file";
        else if (fs::exists(file))
            verdict = "the unreadable file stayed in place";
        else if (!PreferenceStore::Save() || FileBytes(kept) != bytes)
            verdict = "a save after a set-aside load did not start a fresh file";
    } else if (FileBytes(file) != bytes) {
        verdict = "the load changed the file";
    } else if (!doc || !doc->is_object()) {
        verdict = "an unreadable file was neither read nor set aside";
    } else {
        std::vector<PreferenceReading> before;
        for (const std::string& key : keys) before.push_back(ReadPreference(key));
        if (!PreferenceStore::Save()) {
            verdict = "what was read does not save";
        } else {
            PreferenceStore::Load();
            for (size_t i = 0; i < keys.size() && verdict.empty(); ++i)
                if (ReadPreference(keys[i]) != before[i]) verdict = "a value changed through a save and a load";
        }
    }
    PreferenceStore::DeleteAll();
    fs::remove(file, ec);
    fs::remove(kept, ec);
    return verdict;
}

}  // namespace kesh::fuzz

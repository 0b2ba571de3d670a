#pragma once
// Bytes as the secrets file, and as the file an earlier build left in the data folder. The rules:
// a readable file keeps every entry through a change; an unreadable one is set aside whole and the
// store starts empty; an earlier build's readable file moves over entry by entry, an unreadable
// one is left as it is. The file store is used (no secret service). Needs an initialised engine.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/core/JsonIO.h"
#include "engine/platform/SecretStore.h"

namespace kesh::fuzz {

inline std::string SecretBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text entries of a JSON object (what the store answers for); none when it is no object.
inline std::optional<std::map<std::string, std::string>> SecretEntries(const std::string& bytes) {
    std::optional<nlohmann::json> doc = JsonIO::Parse(bytes, true);
    if (!doc || !doc->is_object()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (it->is_string()) out[it.key()] = it->get<std::string>();
    return out;
}

inline void ClearSecretFiles() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::path& file : {fs::path(SecretStore::FilePath()), fs::path(SecretStore::LegacyFilePath())}) {
        fs::remove(file, ec);
        fs::remove(file.string() + ".corrupt", ec);
    }
}

// Empty when both loads kept the rules, else what went wrong.
inline std::string SecretsFault(const std::string& bytes) {
    namespace fs = std::filesystem;
    const std::string probe = "\x01probe";
    std::optional<std::map<std::string, std::string>> entries = SecretEntries(bytes);
    std::error_code ec;
    SecretStore::AllowSecretService(false);
    ClearSecretFiles();

    // The store's own file.
    const fs::path file = SecretStore::FilePath();
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    std::string verdict;
    if (SecretStore::ActiveKind() != SecretStore::Kind::File) return "the file store is not in use";
    bool set = SecretStore::Set(probe, "kept");
    if (!set || SecretStore::Get(probe) != "kept") {
        verdict = "a change was not kept";
    } else if (!entries) {
        if (SecretBytes(file.string() + ".corrupt") != bytes) verdict = "an unreadable file was not set aside whole";
    } else {
        for (const auto& [key, value] : *entries)
            if (key != probe && SecretStore::Get(key) != value) verdict = "an entry was lost through a change";
    }

    // The same bytes as an earlier build's file, moved over on first use.
    if (verdict.empty()) {
        ClearSecretFiles();
        const fs::path legacy = SecretStore::LegacyFilePath();
        fs::create_directories(legacy.parent_path(), ec);
        std::ofstream(legacy, std::ios::binary | std::ios::trunc) << bytes;
        SecretStore::AllowSecretService(false);  // chooses again, and moves the old file
        SecretStore::ActiveKind();
        if (!entries) {
            if (SecretBytes(legacy) != bytes) verdict = "an earlier build's unreadable file was changed";
        } else {
            if (fs::exists(legacy)) verdict = "an earlier build's file stayed after every entry moved";
            for (const auto& [key, value] : *entries)
                if (SecretStore::Get(key) != value) verdict = "an entry of an earlier build's file did not move";
        }
    }
    ClearSecretFiles();
    return verdict;
}

}  // namespace kesh::fuzz

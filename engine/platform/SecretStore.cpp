#include "engine/platform/SecretStore.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/platform/FileSystem.h"

namespace kesh {

namespace {
// The stored secrets, or none when the file is unreadable and could not be set aside: a
// change must then not write over it.
std::optional<nlohmann::json> ReadAll() {
    const std::string path = SecretStore::FilePath();
    if (!FileSystem::Exists(path)) return nlohmann::json::object();
    JsonReadResult read = JsonIO::ParseFile(path);
    if (read && read.json->is_object()) return *read.json;
    std::string error;
    if (auto kept = FileSystem::KeepAside(path, &error)) {
        Debug::LogError("secret store unreadable; kept as " + *kept + ", starting empty");
        return nlohmann::json::object();
    }
    Debug::LogError("secret store unreadable and could not be set aside (" + error + "); it is left as it is");
    return std::nullopt;
}

bool WriteAll(const nlohmann::json& j) { return FileSystem::ReplaceAtomically(SecretStore::FilePath(), j.dump(), 0600); }
}  // namespace

std::string SecretStore::FilePath() { return FileSystem::PersistentFile(FileName); }

bool SecretStore::Set(std::string_view key, std::string_view secret) {
    auto j = ReadAll();
    if (!j) return false;
    (*j)[std::string(key)] = std::string(secret);
    return WriteAll(*j);
}

std::optional<std::string> SecretStore::Get(std::string_view key) {
    auto j = ReadAll();
    if (!j) return std::nullopt;
    auto it = j->find(key);
    if (it == j->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool SecretStore::Remove(std::string_view key) {
    auto j = ReadAll();
    if (!j) return false;
    if (j->erase(std::string(key)) == 0) return true;
    return WriteAll(*j);
}

}  // namespace kesh

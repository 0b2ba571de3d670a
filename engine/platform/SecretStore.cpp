#include "engine/platform/SecretStore.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/FileSystem.h"

namespace kesh {

namespace {
nlohmann::json ReadAll() {
    auto text = FileSystem::ReadText(SecretStore::FilePath());
    if (!text) return nlohmann::json::object();
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Debug::LogError("secret store unreadable; starting empty");
        return nlohmann::json::object();
    }
    return j;
}

bool WriteAll(const nlohmann::json& j) { return FileSystem::ReplaceAtomically(SecretStore::FilePath(), j.dump(), 0600); }
}  // namespace

std::string SecretStore::FilePath() { return FileSystem::PersistentFile(FileName); }

bool SecretStore::Set(std::string_view key, std::string_view secret) {
    auto j = ReadAll();
    j[std::string(key)] = std::string(secret);
    return WriteAll(j);
}

std::optional<std::string> SecretStore::Get(std::string_view key) {
    auto j = ReadAll();
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool SecretStore::Remove(std::string_view key) {
    auto j = ReadAll();
    if (j.erase(std::string(key)) == 0) return true;
    return WriteAll(j);
}

}  // namespace kesh

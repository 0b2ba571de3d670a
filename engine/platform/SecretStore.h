#pragma once
// SecretStore: credentials (tokens, account secrets) in a file of the persistent data folder that
// only the user can read (mode 0600). Values are never written to the log.

#include <optional>
#include <string>
#include <string_view>

namespace kesh {

class SecretStore {
public:
    static constexpr const char* FileName = "secrets.json";

    // Each change is written at once; false when the file could not be written.
    static bool Set(std::string_view key, std::string_view secret);
    static std::optional<std::string> Get(std::string_view key);
    static bool Remove(std::string_view key);
    static std::string FilePath();
};

}  // namespace kesh

#pragma once
// SecretStore: credentials (tokens, remembered passwords). They go to the desktop's secret store
// (the Secret Service on the session bus) where one answers; else to a file only the user can
// read (mode 0600) in a folder beside the persistent data folder, never inside it, so saves,
// backups and copies of the data folder carry no secret. A file an earlier build left inside the
// data folder is read and moved over on first use. Values are never written to the log.

#include <optional>
#include <string>
#include <string_view>

namespace kesh {

class SecretStore {
public:
    static constexpr const char* FileName = "secrets.json";
    enum class Kind { SecretService, File };

    // Each change is written at once; false when it could not be kept.
    static bool Set(std::string_view key, std::string_view secret);
    static std::optional<std::string> Get(std::string_view key);
    static bool Remove(std::string_view key);

    // The store in use for the current data folder, chosen (and logged) on first use.
    static Kind ActiveKind();
    // The file used without a secret service: "<data folder>-secrets/secrets.json".
    static std::string FilePath();
    // Where earlier builds kept the file: inside the data folder.
    static std::string LegacyFilePath();
    // Whether the secret service may be asked at all (tests switch it off; on by default).
    static void AllowSecretService(bool allowed);
};

}  // namespace kesh

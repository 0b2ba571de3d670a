/*
 * Keeps credentials either in the desktop's secret service or in a JSON file beside the data
 * folder. Set, Get, Remove and ActiveKind first go through Prepared, which picks the store for the
 * current data folder, remembers the choice in the one State and moves over the entries of an
 * older file. Set, Get and Remove then branch on the chosen kind. In the file store a change reads
 * the whole object, edits it and writes it back, and is given up when the file can be neither read
 * nor set aside.
 */
#include "engine/platform/SecretStore.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"
#include "engine/platform/FileSystem.h"

#ifdef KESH_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace kesh {

namespace fs = std::filesystem;

namespace {
// The file store: one JSON object of texts.

// The stored secrets at `path`, or none when the file is unreadable: a change must then not
// write over it.
std::optional<nlohmann::json> ReadFile(const std::string& path) {
    if (!FileSystem::Exists(path)) return nlohmann::json::object();
    JsonReadResult read = JsonIO::ParseFile(path);
    // Valid JSON that is not an object, such as [1, 2], counts as unreadable too, because the
    // callers look up and assign by key.
    if (read && read.json->is_object()) return std::move(*read.json);
    std::string error;
    if (auto kept = FileSystem::KeepAside(path, &error)) {
        Debug::LogError("secret store unreadable; kept as " + *kept + ", starting empty");
        return nlohmann::json::object();
    }
    Debug::LogError("secret store unreadable and could not be set aside (" + error + "); it is left as it is");
    return std::nullopt;
}

bool WriteFile(const std::string& path, const nlohmann::json& j) {
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    fs::create_directories(folder, ec);
    // Set on every write, so a folder that already exists is narrowed to its owner too.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return FileSystem::ReplaceAtomically(path, j.dump(), 0600);
}

#ifdef KESH_HAVE_LIBSECRET
// The attribute names must match those passed in the service calls below. The schema is static
// because libsecret is given only a pointer to it.
const SecretSchema* Schema() {
    static const SecretSchema schema = {"org.kesh.Credential",
                                        SECRET_SCHEMA_NONE,
                                        {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// Clearing also resets the pointer to null, which GLib requires before the same variable goes into
// another call.
std::string TakeError(GError*& error) {
    std::string text = error && error->message ? error->message : "unknown error";
    g_clear_error(&error);
    return text;
}

// Whether a secret service answers on the session bus. Never starts a bus of its own.
bool ServiceAnswers(std::string& why) {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        why = "no session bus";
        return false;
    }
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        why = TakeError(error);
        return false;
    }
    // The game keeps running when the desktop's bus goes away.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_object_unref(bus);
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    if (!service) {
        why = TakeError(error);
        return false;
    }
    g_object_unref(service);
    return true;
}
#endif

struct State {
    // Empty means that no choice has been made, or that it must be made again.
    std::string folder;  // the data folder the choice was made for
    SecretStore::Kind kind = SecretStore::Kind::File;
    bool allowService = true;
};

State& S() {
    static State state;
    return state;
}

// The data folder is an attribute beside the key, so two data folders can hold the same key apart;
// storing an existing pair again replaces its secret.
bool ServiceSet(const std::string& folder, std::string_view key, std::string_view secret) {
#ifdef KESH_HAVE_LIBSECRET
    GError* error = nullptr;
    std::string k(key), v(secret), label = "Kesh credential " + k;
    gboolean ok = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), v.c_str(), nullptr, &error, "folder",
                                             folder.c_str(), "key", k.c_str(), nullptr);
    if (!ok) Debug::LogError("secret service refused to keep a credential: " + TakeError(error));
    return ok;
#else
    (void)folder, (void)key, (void)secret;
    return false;
#endif
}

std::optional<std::string> ServiceGet(const std::string& folder, std::string_view key) {
#ifdef KESH_HAVE_LIBSECRET
    GError* error = nullptr;
    std::string k(key);
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "folder", folder.c_str(), "key", k.c_str(), nullptr);
    // A lookup that finds nothing returns null without an error, so only real failures are logged.
    if (error) Debug::LogError("secret service lookup failed: " + TakeError(error));
    if (!value) return std::nullopt;
    std::string out = value;
    // libsecret's memory must go back through its own free function, which also wipes it; hence
    // the copy first.
    secret_password_free(value);
    return out;
#else
    (void)folder, (void)key;
    return std::nullopt;
#endif
}

bool ServiceRemove(const std::string& folder, std::string_view key) {
#ifdef KESH_HAVE_LIBSECRET
    GError* error = nullptr;
    std::string k(key);
    // The call's own result is false also when nothing matched, so success is judged by `error`:
    // removing an absent key counts as done, as it does in the file store.
    secret_password_clear_sync(Schema(), nullptr, &error, "folder", folder.c_str(), "key", k.c_str(), nullptr);
    if (error) {
        Debug::LogError("secret service could not remove a credential: " + TakeError(error));
        return false;
    }
    return true;
#else
    (void)folder, (void)key;
    return false;
#endif
}

bool KindSet(SecretStore::Kind kind, const std::string& folder, std::string_view key, std::string_view secret) {
    if (kind == SecretStore::Kind::SecretService) return ServiceSet(folder, key, secret);
    auto j = ReadFile(SecretStore::FilePath());
    if (!j) return false;
    (*j)[std::string(key)] = std::string(secret);
    return WriteFile(SecretStore::FilePath(), *j);
}

// Moves what an earlier build left in the data folder into the store in use; the old file goes
// only once every entry has moved.
void MoveLegacyFile(SecretStore::Kind kind, const std::string& folder) {
    const std::string legacy = SecretStore::LegacyFilePath();
    if (!FileSystem::FileExists(legacy)) return;
    JsonReadResult read = JsonIO::ParseFile(legacy);
    if (!read || !read.json->is_object()) {
        Debug::LogError("secret file of an earlier build is unreadable; it is left as it is");
        return;
    }
    bool all = true;
    // KindSet stands left of && so that each text is tried even after one has failed; with results
    // true, false, true `all` ends false and the old file stays.
    for (auto it = read.json->begin(); it != read.json->end(); ++it)
        if (it->is_string()) all = KindSet(kind, folder, it.key(), it->get_ref<const std::string&>()) && all;
    if (all && FileSystem::Delete(legacy))
        Debug::Log("secrets of an earlier build moved out of the data folder");
    else
        Debug::LogError("secrets of an earlier build could not all be moved; the old file is kept");
}

// The store for the current data folder: chosen once per folder, logged once.
const State& Prepared() {
    State& s = S();
    std::string folder = FileSystem::PersistentPath();
    // An empty data folder is not taken as a match, since empty marks an unmade choice; the choice
    // then runs on each call.
    if (s.folder == folder && !folder.empty()) return s;
    s.folder = folder;
    s.kind = SecretStore::Kind::File;
    // Stays as the logged reason when allowService is false, because ServiceAnswers is then not
    // called.
    std::string why = "switched off";
#ifdef KESH_HAVE_LIBSECRET
    if (s.allowService && ServiceAnswers(why)) s.kind = SecretStore::Kind::SecretService;
#else
    why = "built without libsecret";
#endif
    if (s.kind == SecretStore::Kind::SecretService)
        Debug::Log("credentials are kept by the desktop's secret service");
    else
        Debug::Log("credentials are kept in " + SecretStore::FilePath() + " (no secret service: " + why + ")");
    // Gets the chosen kind passed in and writes through KindSet; going through Set instead would
    // enter Prepared again.
    MoveLegacyFile(s.kind, folder);
    return s;
}
}  // namespace

std::string SecretStore::FilePath() {
    fs::path data = fs::path(FileSystem::PersistentPath()).lexically_normal();
    // For "/data/game/" the normal form still ends in a slash and has no filename, so parent_path
    // strips it and the result is "/data/game-secrets/secrets.json". Without this step the folder
    // would land inside the data folder.
    if (!data.has_filename()) data = data.parent_path();
    return (data.parent_path() / (data.filename().string() + "-secrets") / FileName).string();
}

std::string SecretStore::LegacyFilePath() { return FileSystem::PersistentFile(FileName); }

SecretStore::Kind SecretStore::ActiveKind() { return Prepared().kind; }

void SecretStore::AllowSecretService(bool allowed) {
    // The next use also looks for an older file again, so one that could not be moved gets another
    // try.
    S().allowService = allowed;
    S().folder.clear();  // chosen again on next use
}

bool SecretStore::Set(std::string_view key, std::string_view secret) {
    const State& s = Prepared();
    return KindSet(s.kind, s.folder, key, secret);
}

std::optional<std::string> SecretStore::Get(std::string_view key) {
    const State& s = Prepared();
    if (s.kind == Kind::SecretService) return ServiceGet(s.folder, key);
    auto j = ReadFile(FilePath());
    if (!j) return std::nullopt;
    auto it = j->find(key);
    if (it == j->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool SecretStore::Remove(std::string_view key) {
    const State& s = Prepared();
    if (s.kind == Kind::SecretService) return ServiceRemove(s.folder, key);
    auto j = ReadFile(FilePath());
    if (!j) return false;
    // An absent key is already removed, so the file is not rewritten.
    if (j->erase(std::string(key)) == 0) return true;
    return WriteFile(FilePath(), *j);
}

}  // namespace kesh

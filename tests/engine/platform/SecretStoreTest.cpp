/*
 * Checks where credentials are kept: in a private file outside the data folder, or in the
 * desktop's secret service when one is running. The tests write through the store, then search the
 * data folder, the log and the file's mode for traces of the values. Others place a file in the
 * old location first and see whether it is taken over or left alone. For the service, a helper
 * starts a session bus and a keyring of its own, and the test is skipped where that does not
 * succeed.
 */
#include "engine/platform/SecretStore.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

namespace fs = std::filesystem;

// Whether any file under `folder` holds `text`.
bool AnyFileHolds(const std::string& folder, const std::string& text) {
    // With an error code given, a missing folder yields an empty walk instead of an exception, and
    // the answer is then false.
    std::error_code ec;
    for (auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), {});
        if (all.find(text) != std::string::npos) return true;
    }
    return false;
}

// The shell's own lookup exits with 0 when it finds the program; its output is discarded.
bool HasProgram(const std::string& name) { return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0; }

// Compares path parts, not text: /d/x/f seen from /d/x is "f" and inside, while /d/x2/f is
// "../x2/f" and outside. An empty result means that no relative path exists. Links are not
// resolved.
bool IsInside(const std::string& path, const std::string& folder) {
    auto rel = fs::path(path).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

class SecretStoreTest : public test::EngineTest {};

TEST_F(SecretStoreTest, WithoutASecretServiceTheFileLivesBesideTheDataFolderNotInIt) {
    ASSERT_TRUE(SecretStore::Set("token", "tok-at-rest"));
    ASSERT_TRUE(SecretStore::Set("password", "pass-at-rest"));
    EXPECT_EQ(SecretStore::ActiveKind(), SecretStore::Kind::File);
    EXPECT_EQ(SecretStore::Get("password"), "pass-at-rest");
    EXPECT_FALSE(IsInside(SecretStore::FilePath(), FileSystem::PersistentPath()));
    struct stat st {};
    ASSERT_EQ(::stat(SecretStore::FilePath().c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must be read and write
    // for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Saves, backups and any copy of the data folder carry neither value.
    EXPECT_FALSE(AnyFileHolds(FileSystem::PersistentPath(), "tok-at-rest"));
    EXPECT_FALSE(AnyFileHolds(FileSystem::PersistentPath(), "pass-at-rest"));
    EXPECT_EQ(log.Count(LogType::Log, "credentials are kept in"), 1);
    // Both values end in "at-rest", so one search covers the two of them.
    EXPECT_FALSE(log.Contains("at-rest"));
}

TEST_F(SecretStoreTest, AFileAnEarlierBuildLeftInTheDataFolderIsMovedOver) {
    // The entry "n" is a number among strings, and it must not keep the two credentials from being
    // taken over.
    ASSERT_TRUE(FileSystem::WriteText(SecretStore::LegacyFilePath(), R"({"token":"old-token","password":"old-pass","n":3})"));
    EXPECT_EQ(SecretStore::Get("token"), "old-token");
    EXPECT_EQ(SecretStore::Get("password"), "old-pass");
    EXPECT_FALSE(FileSystem::Exists(SecretStore::LegacyFilePath()));
    // Both old values begin with "old-", so this finds either of them if a copy stayed behind.
    EXPECT_FALSE(AnyFileHolds(FileSystem::PersistentPath(), "old-"));
    EXPECT_TRUE(log.Contains("moved out of the data folder"));
}

TEST_F(SecretStoreTest, AnUnreadableFileOfAnEarlierBuildIsLeftAsItIs) {
    // The text ends inside a string, so it cannot be parsed.
    const std::string broken = "{\"token\": \"half";
    ASSERT_TRUE(FileSystem::WriteText(SecretStore::LegacyFilePath(), broken));
    EXPECT_FALSE(SecretStore::Get("token").has_value());
    ASSERT_TRUE(SecretStore::Set("token", "fresh"));
    // A new value goes to the new place, and the old file keeps its text byte for byte, so nothing
    // in it is lost.
    EXPECT_EQ(FileSystem::ReadText(SecretStore::LegacyFilePath()), broken);
    EXPECT_EQ(SecretStore::Get("token"), "fresh");
}

// A private session bus with a secret service on it, where the machine has both programs.
class PrivateSecretService {
public:
    // Starts the bus, then the keyring on it, and then waits for the service to appear. Every
    // early return leaves `ready` false, which the test takes as its sign to skip.
    PrivateSecretService() {
        if (!HasProgram("dbus-daemon") || !HasProgram("dbus-send") || !HasProgram("gnome-keyring-daemon")) return;
        // The daemon prints its address and then its process id, one per line, and goes on in the
        // background, so the reads below must keep this order.
        FILE* bus = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (!bus) return;
        char line[512] = {};
        if (std::fgets(line, sizeof line, bus)) address = line;
        if (std::fgets(line, sizeof line, bus)) busPid = std::atoi(line);
        ::pclose(bus);
        while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
        if (address.empty() || busPid <= 0) return;
        // The keyring gets its password on standard input and a temporary home, which keeps it
        // away from the user's own keyring. Its output is discarded so that the only line in the
        // pipe is the process id from echo.
        std::string start = "printf pw | env DBUS_SESSION_BUS_ADDRESS='" + address + "' HOME='" + home.path().string() +
                            "' XDG_DATA_HOME='" + home.path().string() + "' XDG_RUNTIME_DIR='" + home.path().string() +
                            "' gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 & echo $!";
        FILE* keyring = ::popen(start.c_str(), "r");
        if (!keyring) return;
        if (std::fgets(line, sizeof line, keyring)) keyringPid = std::atoi(line);
        ::pclose(keyring);
        // Asks the bus whether anyone owns the secret service's name; grep turns the printed
        // answer into an exit status.
        std::string ask = "dbus-send --bus='" + address +
                          "' --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "
                          "string:org.freedesktop.secrets 2>/dev/null | grep -q true";
        // Up to 100 tries with pauses of 50 ms, so about 5 s plus the time the commands take.
        for (int i = 0; i < 100 && !ready; ++i) {
            ready = std::system(ask.c_str()) == 0;
            if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~PrivateSecretService() {
        // The check for a positive id matters: kill with 0 would signal the whole process group,
        // the test included.
        if (keyringPid > 0) ::kill(keyringPid, SIGTERM);
        if (busPid > 0) ::kill(busPid, SIGTERM);
    }
    bool ready = false;
    std::string address;

private:
    // Destroyed after the destructor's body, so the daemons have been told to stop before the
    // folder goes.
    test::TempDir home;
    int busPid = 0, keyringPid = 0;
};

TEST_F(SecretStoreTest, WithASecretServiceRunningTheSecretGoesThereAndNoFileIsWritten) {
    PrivateSecretService service;
    if (!service.ready) GTEST_SKIP() << "no dbus-daemon and gnome-keyring-daemon on this machine";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", service.address.c_str(), 1);
    SecretStore::AllowSecretService(true);
    // Left in the old place before the store is first asked, so that the takeover into the service
    // is tested too.
    ASSERT_TRUE(FileSystem::WriteText(SecretStore::LegacyFilePath(), R"({"token":"legacy-token"})"));
    EXPECT_EQ(SecretStore::ActiveKind(), SecretStore::Kind::SecretService);
    EXPECT_EQ(SecretStore::Get("token"), "legacy-token");
    ASSERT_TRUE(SecretStore::Set("password", "kept-by-service"));
    EXPECT_EQ(SecretStore::Get("password"), "kept-by-service");
    // Neither the new file nor the old one may exist, so the values can only have come from the
    // service.
    EXPECT_FALSE(FileSystem::Exists(SecretStore::FilePath()));
    EXPECT_FALSE(FileSystem::Exists(SecretStore::LegacyFilePath()));
    EXPECT_TRUE(SecretStore::Remove("password"));
    EXPECT_FALSE(SecretStore::Get("password").has_value());
    EXPECT_EQ(log.Count(LogType::Log, "credentials are kept by the desktop's secret service"), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    SecretStore::AllowSecretService(true);
}

}  // namespace
}  // namespace kesh

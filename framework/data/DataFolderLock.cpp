#include "framework/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Keshgame {

bool DataFolderLock::Take(const std::string& folder, std::string& error) {
    Release();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = folder + "/" + FileName;
    // Opened without truncating: the holder's process number stays readable while it runs.
    int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (f < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        int why = errno;
        char holder[32] = {};
        ssize_t n = ::pread(f, holder, sizeof holder - 1, 0);
        ::close(f);
        std::string by = n > 0 ? " (process " + std::string(holder, static_cast<size_t>(n)) + ")" : "";
        error = why == EWOULDBLOCK ? "the data folder " + folder + " is in use by another game" + by
                                   : "cannot lock " + path + ": " + std::strerror(why);
        return false;
    }
    std::string pid = std::to_string(::getpid());
    // The number is only for the message of a second game: the lock holds without it.
    if (::ftruncate(f, 0) == 0) (void)!::pwrite(f, pid.data(), pid.size(), 0);
    fd = f;
    return true;
}

void DataFolderLock::Release() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

}  // namespace Keshgame

#pragma once
// DataFolderLock: one game per data folder. The first game takes an exclusive lock on a file in
// the folder and holds it until it ends (the system drops it if the process dies); a second game
// finds it taken and must leave the folder alone.

#include <string>

namespace Keshgame {

class DataFolderLock {
public:
    static constexpr const char* FileName = ".kesh.lock";

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() { Release(); }

    // Takes the lock of `folder` (made when missing); false, with the reason in `error`, when
    // another game holds it or the lock file cannot be opened. Writes nothing when it fails.
    bool Take(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace Keshgame

#pragma once
// What the fuzz targets share: a folder of the fuzzer's own for the files a target must write (on
// the memory file system when the machine has one, where writes and syncs cost next to nothing,
// else the temporary folder; removed when the process exits), and a headless engine over it.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Registration.h"
#include "engine/scene/Engine.h"

namespace kesh::fuzz {

inline std::filesystem::path& ScratchRoot() {
    static std::filesystem::path root;
    return root;
}

inline const std::filesystem::path& ScratchFolder(const std::string& target) {
    std::filesystem::path& root = ScratchRoot();
    if (root.empty()) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path(ec);
        root = base / ("kesh-fuzz-" + target + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(root, ec);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchRoot(), ignored);
        });
    }
    return root;
}

// Registers the linked libraries and starts a headless engine whose content and data folders lie
// in the target's scratch folder. Logs stay off stderr: hostile input logs on every run. A target
// leaves no object alive between inputs: the engine's statics go at exit without a shutdown.
inline void StartEngine(const std::string& target) {
    Debug::SetStderrEnabled(false);
    RegisterLinkedTypes();
    EngineConfig config;
    config.contentDir = (ScratchFolder(target) / "content").string();
    config.dataDir = (ScratchFolder(target) / "data").string();
    config.headless = true;
    std::error_code ec;
    std::filesystem::create_directories(config.contentDir + "/Resources", ec);
    Engine::Init(config);
}

}  // namespace kesh::fuzz

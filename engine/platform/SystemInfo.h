#pragma once
// SystemInfo: what the debugger shows about the device and the process (system, processors,
// memory counters); QualitySettings: the named quality levels and the one in use.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RunState.h"

namespace kesh {

class SystemInfo {
public:
    static std::string operatingSystem();  // e.g. "Linux 6.1.0 x86_64"
    static std::string deviceName();       // the host name
    static std::string deviceModel();      // the machine type
    static int processorCount();
    static int systemMemorySizeMB();
    // The process's resident memory and its heap in use, in bytes.
    static int64_t usedMemoryBytes();
    static int64_t heapInUseBytes();
    // Returns freed heap memory to the system (the engine's "collect garbage").
    static void CollectGarbage();
};

class QualitySettings {
public:
    struct RunData {
        int level = 2;
        int vSyncCount = 1;
    };
    static const std::vector<std::string>& names() { return levelNames; }
    static int GetQualityLevel() { return Run().level; }
    // Out-of-range levels are clamped.
    static void SetQualityLevel(int index);
    static int& vSyncCount() { return Run().vSyncCount; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }
    static inline const std::vector<std::string> levelNames{"Low", "Medium", "High"};
};

}  // namespace kesh

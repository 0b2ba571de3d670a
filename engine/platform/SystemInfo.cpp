/*
 * Reads device and process figures from the system at each call, with nothing cached and a plain
 * fallback where a read can fail; the quality level is kept in the run state instead.
 */
#include "engine/platform/SystemInfo.h"

#include <malloc.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace kesh {

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string SystemInfo::deviceName() {
    char host[256] = {};
    // One byte is held back from the zeroed buffer, so a cut-off name still ends in a zero.
    if (gethostname(host, sizeof host - 1) != 0) return "unknown";
    return host;
}

std::string SystemInfo::deviceModel() {
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) + " PC" : "PC";
}

// hardware_concurrency may return 0 when the count is unknown.
int SystemInfo::processorCount() { return std::max(1u, std::thread::hardware_concurrency()); }

int SystemInfo::systemMemorySizeMB() {
    struct sysinfo info{};
    if (sysinfo(&info) != 0) return 0;
    // totalram counts units of mem_unit bytes: 4194304 units of 4096 bytes give 16384.
    return static_cast<int>(static_cast<uint64_t>(info.totalram) * info.mem_unit / (1024 * 1024));
}

int64_t SystemInfo::usedMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // statm counts in pages, not bytes.
    return resident * sysconf(_SC_PAGESIZE);
}

int64_t SystemInfo::heapInUseBytes() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<int64_t>(m.uordblks + m.hblkhd);
}

void SystemInfo::CollectGarbage() { malloc_trim(0); }

void QualitySettings::SetQualityLevel(int index) {
    // With three names, 7 becomes 2 and -1 becomes 0.
    Run().level = std::clamp(index, 0, static_cast<int>(levelNames.size()) - 1);
}

}  // namespace kesh

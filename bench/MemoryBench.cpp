// The memory of a loaded room: the peak resident size of a process that starts the engine,
// builds a room of N sprites (as RoomBench lays them out: under eight parents, a fifth of them
// moving on a position tween) and draws 60 frames, at 1,000, 10,000 and 30,000 sprites. The
// baseline is the same process with an empty room (the engine and a camera), measured in the same
// run; the figure is the peak above it divided by N. Each size runs in a process of its own, as
// many times as there are repetitions; the lines give the median and the lowest and highest.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/HeadlessRoom.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Engine.h"

using namespace kesh;

namespace {

// The process's peak resident size in KB (VmHWM), 0 when it cannot be read.
long PeakKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Builds the room and draws it; returns the peak resident size.
long RoomPeak(int sprites) {
    bench::StartHeadlessRoom("/tmp/kesh-bench-memory");
    std::mt19937 rng(11);
    bench::GroupedRoom room;
    room.Build(sprites, rng, [] { return Color(0.5f, 0.6f, 0.7f, 1); }, [](int i) { return i % 5 == 0; });
    Engine::Step(60);
    return PeakKb();
}

// Runs RoomPeak in a child process and returns its figure (-1 on failure).
long MeasureInChild(int sprites) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        long kb = RoomPeak(sprites);
        if (write(fds[1], &kb, sizeof kb) != static_cast<ssize_t>(sizeof kb)) _exit(1);
        // The engine is not shut down: the figure is taken, the process goes.
        _exit(0);
    }
    close(fds[1]);
    long kb = -1;
    if (read(fds[0], &kb, sizeof kb) != static_cast<ssize_t>(sizeof kb)) kb = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kb : -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int reps = 5;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0) reps = std::max(1, std::atoi(argv[i] + 24));
    const int sizes[] = {1000, 10000, 30000};
    // The runs of every size, the empty room's among them, in turn.
    std::vector<double> empty;
    std::vector<std::vector<double>> peaks(std::size(sizes));
    for (int r = 0; r < reps; ++r) {
        empty.push_back(static_cast<double>(MeasureInChild(0)));
        for (size_t s = 0; s < std::size(sizes); ++s) peaks[s].push_back(static_cast<double>(MeasureInChild(sizes[s])));
    }
    if (std::any_of(empty.begin(), empty.end(), [](double v) { return v <= 0; })) {
        std::printf("the peak resident size could not be read\n");
        return 1;
    }
    const double base = Median(empty);
    std::printf("%-32s %8.1f MB   (%d runs, %.1f to %.1f)\n", "BM_EmptyRoomPeakRss_median", base / 1024, reps,
                *std::min_element(empty.begin(), empty.end()) / 1024, *std::max_element(empty.begin(), empty.end()) / 1024);
    for (size_t s = 0; s < std::size(sizes); ++s) {
        std::vector<double> per;
        for (double p : peaks[s]) per.push_back((p - base) * 1024 / sizes[s]);
        const std::string name = "BM_RoomPeakRss/" + std::to_string(sizes[s]) + "_median";
        std::printf("%-32s %8.1f MB   %7.0f bytes a sprite above the empty room (%.0f to %.0f)\n", name.c_str(), Median(peaks[s]) / 1024,
                    Median(per), *std::min_element(per.begin(), per.end()), *std::max_element(per.begin(), per.end()));
    }
    return 0;
}

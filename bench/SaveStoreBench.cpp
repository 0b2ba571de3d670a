// Writing a working save file of 14 keys and 100 KB through the file store, against writing the
// same bytes with fwrite plus rename, and with the file and folder flushed as the store does, in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "framework/data/SaveDataForFile.h"

namespace fs = std::filesystem;

namespace {

const std::string folder = "/tmp/kesh-bench-save";

void Fill(Keshgame::SaveDataForFile& store) {
    // 14 entries of about 7 KB of JSON text each.
    std::string value;
    for (int i = 0; value.size() < 7300; ++i) value += "{\"id\":\"" + std::to_string(i) + "\",\"v\":1},";
    for (int k = 0; k < 14; ++k) store.SetString("Manager" + std::to_string(k), value);
}

void WritePlain(const std::string& path, const std::string& bytes, bool sync) {
    std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    if (sync) fsync(fileno(f));
    std::fclose(f);
    std::rename(temp.c_str(), path.c_str());
    if (sync) {
        int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        fsync(dir);
        close(dir);
    }
}

void BM_StoreSave(benchmark::State& state) {
    kesh::Debug::SetStderrEnabled(false);
    fs::remove_all(folder);
    Keshgame::SaveDataForFile store("", folder, "savedata", nullptr);
    store.LoadData(nullptr, nullptr);
    Fill(store);
    for (auto _ : state) store.SaveDataNow();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(store.JsonData().size()));
    store.Dispose();
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

// The store's own text building, without the file.
void BM_StoreJsonText(benchmark::State& state) {
    fs::remove_all(folder);
    Keshgame::SaveDataForFile store("", folder, "savedata", nullptr);
    store.LoadData(nullptr, nullptr);
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.JsonData());
    store.Dispose();
}
BENCHMARK(BM_StoreJsonText)->Unit(benchmark::kMicrosecond);

template <bool Sync>
void BM_PlainWriteRename(benchmark::State& state) {
    fs::remove_all(folder);
    Keshgame::SaveDataForFile store("", folder, "savedata", nullptr);
    store.LoadData(nullptr, nullptr);
    Fill(store);
    std::string bytes = store.JsonData();
    std::string path = folder + "/plain.sav";
    for (auto _ : state) WritePlain(path, bytes, Sync);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    store.Dispose();
}
BENCHMARK(BM_PlainWriteRename<false>)->Name("BM_PlainWriteRename")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteRename<true>)->Name("BM_PlainWriteFsyncRename")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

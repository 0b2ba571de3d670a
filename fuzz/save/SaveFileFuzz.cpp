// libFuzzer entry: random bytes as a save file. The store's files live in memory (the file layer's
// in-memory tree), so an input writes nothing to disk; the corpus test runs the same check on disk.

#include <cstdint>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/EngineAccess.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/MemoryFiles.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/save/SaveFileFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // unreadable saves log on every input
    kesh::RegisterLinkedTypes();
    kesh::EngineAccess::MemoryFiles<kesh::FileSystem>() = std::make_shared<kesh::MemoryFiles>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kesh::fuzz::LoadSaveFileBytes("/kesh-fuzz-save", data, size);
    return 0;
}

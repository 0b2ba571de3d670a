// libFuzzer entry: random bytes as a save file. The store works in a scratch folder on the memory
// file system, so its writes and syncs cost next to nothing.

#include <cstdint>

#include "engine/core/Debug.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/save/SaveFileFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // unreadable saves log on every input
    kesh::RegisterLinkedTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = kesh::fuzz::ScratchFolder("save").string();
    kesh::fuzz::LoadSaveFileBytes(folder, data, size);
    return 0;
}

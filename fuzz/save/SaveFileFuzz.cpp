// libFuzzer entry: random bytes as a save file.

#include <unistd.h>

#include "engine/core/Debug.h"
#include "fuzz/save/SaveFileFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = "/tmp/kesh-fuzz-save-" + std::to_string(getpid());
    kesh::Debug::SetStderrEnabled(false);
    kesh::fuzz::LoadSaveFileBytes(folder, data, size);
    return 0;
}

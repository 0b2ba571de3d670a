// libFuzzer entry: random bytes as an input script.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzEngine.h"
#include "fuzz/script/ScriptFuzzBody.h"

// Starts the engine once, which PlayScriptBytes relies on, then plays each input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("script");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The result is dropped: bytes that do not parse are ordinary input.
    kesh::fuzz::PlayScriptBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

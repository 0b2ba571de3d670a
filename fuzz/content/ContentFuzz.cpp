// libFuzzer entry: random bytes as a scene or template document.

#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/content/ContentFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Registered types, so that components and fields are built, not only refused as unknown.
    kesh::fuzz::StartEngine("content");
    std::error_code ec;
    std::filesystem::create_directories(kesh::fuzz::ScratchFolder("content") / "content/Scenes", ec);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kesh::fuzz::BuildContentBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

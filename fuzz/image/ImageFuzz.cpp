// libFuzzer entry: random bytes as an image file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/image/ImageFuzzBody.h"

// Starts the engine once, then runs each input through ImageFault and turns a non-empty verdict
// into an abort.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("image");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The size is passed because the input may hold zero bytes and has no terminator.
    std::string fault = kesh::fuzz::ImageFault(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "image: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

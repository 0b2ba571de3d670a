// libFuzzer entry: random bytes as a sound file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/audio/AudioFuzzBody.h"

// libFuzzer calls this once before the first input, so all inputs share one engine and scratch
// folder.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("audio");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault =
        kesh::fuzz::AudioFault(kesh::fuzz::ScratchFolder("audio") / "clips", std::string(reinterpret_cast<const char*>(data), size));
    // Refusing bytes with a reason is no fault; abort() makes libFuzzer report a crash and save
    // the input.
    if (!fault.empty()) {
        std::fprintf(stderr, "audio: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

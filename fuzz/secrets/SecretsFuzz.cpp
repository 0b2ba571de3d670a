// libFuzzer entry: random bytes as the secrets files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/secrets/SecretsFuzzBody.h"

// Starts the engine once for its data folder, then checks each input with SecretsFault.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("secrets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = kesh::fuzz::SecretsFault(std::string(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "secrets: %s\n", fault.c_str());
        // The abort is what makes libFuzzer count the input as a crash; the message only tells
        // which rule broke.
        std::abort();
    }
    return 0;
}

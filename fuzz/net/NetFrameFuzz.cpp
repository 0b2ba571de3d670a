// libFuzzer entry for the frames a peer sends.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "fuzz/net/NetFrameFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // malformed frames log on every input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = kesh::fuzz::NetFrameFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "net frame: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

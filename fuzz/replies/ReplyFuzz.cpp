// libFuzzer entry: random bytes as a reply of the back end.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "fuzz/replies/ReplyFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // broken replies log on every input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = kesh::fuzz::ReplyFault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "reply: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

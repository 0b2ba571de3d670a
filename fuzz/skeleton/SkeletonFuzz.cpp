// libFuzzer entry: random bytes as a skeleton file with its animations.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzEngine.h"
#include "fuzz/skeleton/SkeletonFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("skeleton");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kesh::fuzz::PlaySkeletonBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

// libFuzzer entry: random bytes as a font file and as a font description.

#include <cstdint>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/font/FontFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("font");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kesh::fuzz::LoadFontBytes(kesh::fuzz::ScratchFolder("font") / "fonts", std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

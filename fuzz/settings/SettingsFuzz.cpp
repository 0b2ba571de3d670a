// libFuzzer entry: random bytes as a settings asset.

#include <cstdint>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "fuzz/settings/SettingsFuzzBody.h"

// Starts the engine once, then has each input written as an asset file and loaded as every
// settings type.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::fuzz::StartEngine("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The count of types that read the bytes is ignored, since zero is normal here.
    kesh::fuzz::LoadSettingsBytes(kesh::fuzz::ScratchFolder("settings") / "assets", std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

// libFuzzer entry: random bytes as a scene or template document.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "fuzz/content/ContentFuzzBody.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kesh::Debug::SetStderrEnabled(false);  // bad content logs on every input
    static const std::string folder = "/tmp/kesh-fuzz-content-" + std::to_string(getpid());
    std::filesystem::create_directories(folder + "/content/Resources");
    std::filesystem::create_directories(folder + "/content/Scenes");
    kesh::EngineConfig config;
    config.contentDir = folder + "/content";
    config.dataDir = folder + "/data";
    config.headless = true;
    kesh::Engine::Init(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kesh::fuzz::BuildContentBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

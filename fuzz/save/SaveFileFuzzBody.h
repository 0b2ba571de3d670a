#pragma once
// Feeds arbitrary bytes to the save-file loader as the working file of a store.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/data/SaveDataForFile.h"

namespace kesh::fuzz {

inline void LoadSaveFileBytes(const std::string& folder, const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/savedatas");
    {
        std::ofstream out(folder + "/savedatas/savedata.sav", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Keshgame::SaveDataForFile store("", folder, "savedata", nullptr);
    store.LoadData(nullptr, nullptr);
    // Whatever was read, the content is a dictionary that writes back as a JSON object.
    std::string json = store.JsonData();
    if (json.empty() || json.front() != '{') __builtin_trap();
    store.Dispose();
    std::error_code ec;
    fs::remove_all(folder + "/savedatas", ec);
}

}  // namespace kesh::fuzz

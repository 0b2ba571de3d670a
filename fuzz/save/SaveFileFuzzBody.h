#pragma once
// Feeds arbitrary bytes to the save-file loader as the working file of a store and checks the
// rule every load keeps: a file it could not read is never shrunk or written over. Either the
// load fails and the file is untouched, or it set the file aside whole as "<file>.corrupt" and
// started empty, or it read the file and what it wrote back holds the same entries. Every file
// operation goes through FileSystem, so the check runs on the disk or on files in memory alike.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "framework/data/SaveDataForFile.h"

namespace kesh::fuzz {

inline std::string ReadBytes(const std::string& path) { return kesh::FileSystem::ReadText(path).value_or(std::string()); }

inline bool IsEmptySave(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    return !j.is_discarded() && (j.is_null() || (j.is_object() && j.empty()));
}

// An empty object or a JSON null, as text (by its mark) or in the length-prefixed form.
inline bool ReadsAsNoEntries(const std::string& bytes) {
    std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    if (auto text = kesh::TextEncoding::DecodeDetect(raw); text && IsEmptySave(*text)) return true;
    std::string framed = Keshgame::BaseFileSaveData::BytesToString(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return framed.empty() ? false : IsEmptySave(framed);
}

// Empty when the load kept the rule, else what went wrong.
inline std::string CheckSaveFileLoad(const std::string& folder, const std::string& bytes) {
    using kesh::FileSystem;
    const std::string saves = folder + "/savedatas";
    FileSystem::Delete(saves);
    const std::string file = saves + "/savedata.sav";
    const std::string kept = saves + "/savedata.sav.corrupt";
    if (!FileSystem::ReplaceAtomically(file, bytes)) return "cannot write the input file";

    std::string verdict;
    {
        Keshgame::SaveDataForFile store("", folder, "savedata", nullptr);
        bool loaded = false, failed = false;
        store.LoadData([&](const std::string&) { loaded = true; }, [&](const std::string&, const std::string&) { failed = true; });
        std::string json = store.JsonData();
        if (json.empty() || json.front() != '{')
            verdict = "content does not write as a JSON object";
        else if (loaded == failed)
            verdict = "the load reported neither or both outcomes";
        else if (failed && ReadBytes(file) != bytes)
            verdict = "a failed load changed the file";
        else if (failed && FileSystem::Exists(kept))
            verdict = "a failed load set the file aside";
        else if (loaded && FileSystem::Exists(kept)) {
            if (ReadBytes(kept) != bytes)
                verdict = "the copy set aside is not the whole file";
            else if (!store.CacheData().empty())
                verdict = "a set-aside load did not start empty";
            else if (store.SetAsideNotice().empty())
                verdict = "a set-aside load gave no notice";
        } else if (loaded) {
            // Read: what was written back holds exactly the loaded entries.
            auto written = nlohmann::json::parse(ReadBytes(file), nullptr, false);
            if (!written.is_object() || written.size() != store.CacheData().size())
                verdict = "the file written back lost entries";
            else if (store.CacheData().empty() && !ReadsAsNoEntries(bytes))
                verdict = "a file with entries (or none readable) read as an empty save";
        }
        store.Dispose();
    }
    FileSystem::Delete(saves);
    return verdict;
}

// The input as given, cut in the middle, and with one byte that is never valid UTF-8.
inline std::vector<std::string> Variants(const std::string& bytes) {
    std::vector<std::string> out{bytes, bytes.substr(0, bytes.size() / 2)};
    std::string spoiled = bytes;
    spoiled.insert(spoiled.size() / 2, 1, '\xFF');
    out.push_back(spoiled);
    return out;
}

inline void LoadSaveFileBytes(const std::string& folder, const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& variant : Variants(bytes))
        if (!CheckSaveFileLoad(folder, variant).empty()) __builtin_trap();
}

}  // namespace kesh::fuzz

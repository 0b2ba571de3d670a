#pragma once
// Bytes as a settings asset, read as every settings type the linked libraries register (a "type"
// member in the bytes may choose another), each from a folder laid out like the resource folder.
// Needs the libraries' types registered.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"

namespace kesh::fuzz {

inline const std::vector<const TypeInfo*>& SettingsTypes() {
    static const std::vector<const TypeInfo*> types = [] {
        std::vector<const TypeInfo*> out;
        for (const TypeInfo* t : TypeRegistry::Get().All())
            if (t->factory && t != &ScriptableObject::StaticType() && t->IsA(ScriptableObject::StaticType())) out.push_back(t);
        return out;
    }();
    return types;
}

// How many of the types read the bytes.
inline int LoadSettingsBytes(const std::filesystem::path& folder, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream(folder / "Fuzz.asset.json", std::ios::binary | std::ios::trunc) << bytes;
    int read = 0;
    for (const TypeInfo* type : SettingsTypes()) {
        std::unique_ptr<Object> owned;
        if (Resources::LoadFrom(folder.string(), "Fuzz", *type, owned)) ++read;
    }
    return read;
}

}  // namespace kesh::fuzz

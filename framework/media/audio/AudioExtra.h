#pragma once
// AudioExtra: keys of the material table (the material names sorted and joined) and material ids.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace kesh {

enum class AudioMaterialId { None = 0, Wood = 1, Water = 2, Rock = 3, Bullet = 4 };

class AudioExtra {
public:
    // "" for no names; else the names sorted by byte order and joined with "_".
    static std::string CombineId(const std::vector<std::string>& names);
    // The value of that name; None for any other text (numbers included).
    static AudioMaterialId ToAudioMaterialId(std::string_view text);
    static std::string NameOf(AudioMaterialId id);
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::AudioMaterialId, "None", "Wood", "Water", "Rock", "Bullet")

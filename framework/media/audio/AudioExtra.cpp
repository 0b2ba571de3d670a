/*
 * Turns sets of material names into lookup keys and converts material ids to and from their names.
 */
#include "framework/media/audio/AudioExtra.h"

#include <algorithm>

namespace kesh {

std::string AudioExtra::CombineId(const std::vector<std::string>& names) {
    std::vector<std::string> sorted = names;
    // Sorting a copy makes the key independent of the argument order: {Wood, Rock} and {Rock,
    // Wood} both give "Rock_Wood".
    std::sort(sorted.begin(), sorted.end());
    std::string key;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i) key += '_';
        key += sorted[i];
    }
    return key;
}

AudioMaterialId AudioExtra::ToAudioMaterialId(std::string_view text) {
    for (const auto& [name, value] : EnumNames<AudioMaterialId>::Entries())
        if (name == text) return static_cast<AudioMaterialId>(value);
    return AudioMaterialId::None;
}

std::string AudioExtra::NameOf(AudioMaterialId id) { return EnumToString(id); }

}  // namespace kesh

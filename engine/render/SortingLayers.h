#pragma once
// SortingLayers: the ordered list of sorting-layer names, a content setting (the settings asset
// "SortingLayers": {"type": "SortingLayerSettings", "fields": {"layers": ["Background", "Default", ...]}}).
// "Default" is always present; unknown names sort as "Default".

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/scene/Resources.h"

namespace kesh {

class SortingLayerSettings : public ScriptableObject {
    KESH_OBJECT(SortingLayerSettings, ScriptableObject)
public:
    std::vector<std::string> layers;
};

namespace sorting_detail {
template <class W>
W Word(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
}  // namespace sorting_detail

// Exact equality of `n` bytes at `a` and at `b` (two names of that length), compared in place for
// a renderer's per-frame check of its layer name: words (the last one overlapping the one before)
// for eight bytes or more, two overlapping half words for four to seven, bytes below.
inline bool SameLayerName(const char* x, const char* y, size_t n) {
    using sorting_detail::Word;
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (Word<std::uint64_t>(x + i) != Word<std::uint64_t>(y + i)) return false;
        return Word<std::uint64_t>(x + n - 8) == Word<std::uint64_t>(y + n - 8);
    }
    if (n >= 4)
        return ((Word<std::uint32_t>(x) ^ Word<std::uint32_t>(y)) | (Word<std::uint32_t>(x + n - 4) ^ Word<std::uint32_t>(y + n - 4))) == 0;
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Exact equality of two names.
inline bool SameLayerName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && SameLayerName(a.data(), b.data(), a.size());
}

class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Replaces the list (tests, or a game that builds it in code); "Default" is added when missing.
    static void Set(std::vector<std::string> names);
    // The layer's place in the list (lower draws first); "Default"'s place for unknown names.
    static int Value(std::string_view name);
    static bool Exists(std::string_view name);
    // Goes up whenever the list changes (for callers that keep a looked-up value).
    static unsigned Version() { return Run().version; }

    // One run's list, made fresh at every engine start.
    struct RunData {
        std::vector<std::string> names{"Default"};
        unsigned version = 1;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    friend struct EngineAccess;
    // Reads the content setting again (at every engine start).
    static void Internal_Reload();
};

}  // namespace kesh

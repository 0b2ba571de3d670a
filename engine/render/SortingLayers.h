#pragma once
// SortingLayers: the ordered list of sorting-layer names, a content setting (the settings asset
// "SortingLayers": {"type": "SortingLayerSettings", "fields": {"layers": ["Background", "Default", ...]}}).
// "Default" is always present; unknown names sort as "Default".

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace kesh {

class SortingLayerSettings : public ScriptableObject {
    KESH_OBJECT(SortingLayerSettings, ScriptableObject)
public:
    std::vector<std::string> layers;
};

class SortingLayers {
public:
    static const std::vector<std::string>& Names();
    // Replaces the list (tests, or a game that builds it in code); "Default" is added when missing.
    static void Set(std::vector<std::string> names);
    // The layer's place in the list (lower draws first); "Default"'s place for unknown names.
    static int Value(std::string_view name);
    static bool Exists(std::string_view name);
    // Goes up whenever the list changes (for callers that keep a looked-up value).
    static unsigned Version() { return version; }

private:
    friend struct EngineAccess;
    // Reads the content setting again (at every engine start).
    static void Internal_Reload();
    static inline unsigned version = 1;
};

}  // namespace kesh

/*
 * Keeps the run's sorting-layer names in order and turns a name into its index by linear search. A
 * reload resets the list to the lone "Default", then passes the settings asset's names through
 * Set. Both steps raise the version, which makes renderers look their kept index up again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

KESH_TYPE(kesh::SortingLayerSettings) { KESH_FIELDS(kesh::SortingLayerSettings, layers); }

namespace kesh {

namespace {
std::vector<std::string>& List() { return SortingLayers::Run().names; }
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return List(); }

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
    ++Run().version;
}

int SortingLayers::Value(std::string_view name) {
    auto& l = List();
    auto it = std::find(l.begin(), l.end(), name);
    // Set puts "Default" in any list lacking it, so this second search gives an index inside the
    // list.
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    auto& l = List();
    return std::find(l.begin(), l.end(), name) != l.end();
}

void SortingLayers::Internal_Reload() {
    List() = {"Default"};
    ++Run().version;
    if (Resources::FindFile("SortingLayers", SortingLayerSettings::StaticType()).empty()) return;
    if (auto* s = Resources::Load<SortingLayerSettings>("SortingLayers")) Set(s->layers);
}

}  // namespace kesh

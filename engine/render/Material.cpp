/*
 * Holds material properties by name, reads them from JSON and resolves them into the few effects
 * the renderer draws. A loaded file passes through LoadMaterial and ReadJson into the property
 * maps; at draw time ResolveEffects merges the material with a per-renderer block and reads the
 * known names. Other names stay stored and are logged once each.
 */
#include "engine/render/Material.h"

#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/JsonIO.h"

KESH_TYPE(kesh::Material) { KESH_FIELDS(kesh::Material, shader, renderQueue); }

namespace kesh {

float MaterialProperties::GetFloat(const std::string& n, float fallback) const {
    auto it = floats.find(n);
    return it == floats.end() ? fallback : it->second;
}

Color MaterialProperties::GetColor(const std::string& n, Color fallback) const {
    auto it = colors.find(n);
    return it == colors.end() ? fallback : it->second;
}

Texture2D* MaterialProperties::GetTexture(const std::string& n) const {
    auto it = textures.find(n);
    return it == textures.end() ? nullptr : it->second.get();
}

void MaterialProperties::Clear() {
    floats.clear();
    colors.clear();
    textures.clear();
}

// A name in both takes the value from o; names that o lacks keep theirs.
void MaterialProperties::MergeFrom(const MaterialProperties& o) {
    for (auto& [k, v] : o.floats) floats[k] = v;
    for (auto& [k, v] : o.colors) colors[k] = v;
    for (auto& [k, v] : o.textures) textures[k] = v;
}

std::unique_ptr<Material> Material::Clone() const {
    auto m = std::make_unique<Material>();
    m->name = name + " (Instance)";
    m->shader = shader;
    m->renderQueue = renderQueue;
    // The maps are copied, so setting a property on the clone leaves this material's own
    // unchanged.
    m->properties = properties;
    m->keywords = keywords;
    return m;
}

bool Material::ReadJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) {
        Debug::LogError("material is not a JSON object: " + source);
        return false;
    }
    // Reads on top of the present state: a missing key keeps the current value, and map entries
    // not mentioned stay.
    shader = doc.value("shader", shader);
    renderQueue = doc.value("renderQueue", renderQueue);
    if (auto f = doc.find("floats"); f != doc.end() && f->is_object())
        for (auto& [k, v] : f->items())
            if (v.is_number()) properties.SetFloat(k, v.get<float>());
    if (auto c = doc.find("colors"); c != doc.end() && c->is_object())
        for (auto& [k, v] : c->items()) {
            Color col;
            // A colour is a string or an array of three or four numbers, alpha defaulting to 1:
            // [1, 0, 0] is opaque red. An entry of another kind still stores a default Color.
            if (v.is_string())
                ParseHtmlColor(v.get<std::string>(), col);
            else if (v.is_array() && v.size() >= 3)
                col = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.f};
            properties.SetColor(k, col);
        }
    if (auto t = doc.find("textures"); t != doc.end() && t->is_object())
        for (auto& [k, v] : t->items())
            if (v.is_string()) {
                Texture2D* tex = Resources::Load<Texture2D>(v.get<std::string>());
                if (!tex) Debug::LogError("missing texture " + v.get<std::string>() + " in material " + source);
                // A missing texture is stored as null, so HasTexture is true for the name while
                // GetTexture returns null.
                properties.SetTexture(k, tex);
            }
    if (auto k = doc.find("keywords"); k != doc.end() && k->is_array())
        for (auto& v : *k)
            if (v.is_string()) keywords.insert(v.get<std::string>());
    return true;
}

namespace {
// These must match the names ResolveEffects reads, or a drawn property would be logged as undrawn.
const std::set<std::string>& DrawnProperties() {
    static const std::set<std::string> names{"_Color", "_Alpha", "_MainTex", "_Outline", "_OutlineSize", "_OutlineColor"};
    return names;
}

void NoteUndrawn(const std::string& property) {
    static std::mutex m;
    static std::set<std::string> told;
    std::lock_guard lock(m);
    // insert reports false for a name already told, which keeps a per-draw call from flooding the
    // log. The lock guards the shared set.
    if (!told.insert(property).second) return;
    Debug::Log("material property " + property + " is stored but not drawn");
}

void NoteAll(const MaterialProperties& p) {
    for (auto& [k, v] : p.floats)
        if (!DrawnProperties().count(k)) NoteUndrawn(k);
    for (auto& [k, v] : p.colors)
        if (!DrawnProperties().count(k)) NoteUndrawn(k);
    for (auto& [k, v] : p.textures)
        if (!DrawnProperties().count(k)) NoteUndrawn(k);
}

std::unique_ptr<Object> LoadMaterial(const std::string& file, const std::string& path, const TypeInfo&) {
    JsonReadResult read = JsonIO::ParseFile(file);
    auto m = std::make_unique<Material>();
    // A failed parse passes a null Json, which ReadJson logs and rejects, so the load returns
    // null.
    if (!m->ReadJson(read ? *read.json : Json(), path)) return nullptr;
    return m;
}

}  // namespace

// Part of the library's registration.
void RegisterMaterialLoader() { Resources::RegisterLoader(Material::StaticType(), {".mat.json", ".mat"}, LoadMaterial); }

MaterialEffects ResolveEffects(const Material* material, const MaterialProperties* block) {
    MaterialEffects fx;
    if (!material && (!block || block->isEmpty())) return fx;
    MaterialProperties merged;
    if (material) merged = material->properties;
    // Merged after the material, so the block's values win.
    if (block) merged.MergeFrom(*block);
    NoteAll(merged);
    fx.tint = merged.GetColor("_Color", Color::white());
    // The two alphas multiply: a "_Color" alpha of 0.5 with "_Alpha" 0.5 draws at 0.25.
    fx.tint.a *= merged.GetFloat("_Alpha", 1.f);
    bool outlineKeyword = material && material->IsKeywordEnabled("OUTLINE_ON");
    // The keyword only supplies the fallback: an explicit "_Outline" of 0 turns the outline off
    // even with OUTLINE_ON enabled.
    fx.outline = merged.GetFloat("_Outline", outlineKeyword ? 1.f : 0.f) > 0.5f;
    fx.outlineSize = merged.GetFloat("_OutlineSize", 1.f);
    fx.outlineColor = merged.GetColor("_OutlineColor", Color::white());
    fx.mainTexture = merged.GetTexture("_MainTex");
    return fx;
}

}  // namespace kesh

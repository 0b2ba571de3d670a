#pragma once
// Material: a named shader with named properties (floats, colours, textures, keywords), loaded
// from JSON ("Materials/x.mat.json" or any resource path). MaterialPropertyBlock: per-renderer
// overrides of the same properties. The renderer applies the built-in effects (tint "_Color",
// alpha "_Alpha", outline "_Outline", "_OutlineSize", "_OutlineColor"); other properties are stored.

#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/render/Texture2D.h"

namespace kesh {

class MaterialProperties {
public:
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetInt(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetTexture(const std::string& name, Texture2D* value) { textures[name] = Ptr<Texture2D>(value); }
    void SetVector(const std::string& name, Vector4 value) { colors[name] = {value.x, value.y, value.z, value.w}; }
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = Color::white()) const;
    Texture2D* GetTexture(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return floats.count(name) > 0; }
    bool HasColor(const std::string& name) const { return colors.count(name) > 0; }
    bool HasTexture(const std::string& name) const { return textures.count(name) > 0; }
    bool HasProperty(const std::string& name) const { return HasFloat(name) || HasColor(name) || HasTexture(name); }
    bool isEmpty() const { return floats.empty() && colors.empty() && textures.empty(); }
    void Clear();
    // Copies every property of `other` over these.
    void MergeFrom(const MaterialProperties& other);

    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Ptr<Texture2D>> textures;
};

class Material : public Asset {
    KESH_OBJECT(Material, Asset)
public:
    Material() = default;
    std::unique_ptr<Material> Clone() const;

    std::string shader = "Sprites/Default";
    int renderQueue = 3000;
    MaterialProperties properties;
    std::set<std::string> keywords;

    void SetFloat(const std::string& n, float v) { properties.SetFloat(n, v); }
    void SetInt(const std::string& n, int v) { properties.SetInt(n, v); }
    void SetColor(const std::string& n, Color v) { properties.SetColor(n, v); }
    void SetTexture(const std::string& n, Texture2D* v) { properties.SetTexture(n, v); }
    float GetFloat(const std::string& n) const { return properties.GetFloat(n); }
    Color GetColor(const std::string& n) const { return properties.GetColor(n); }
    Texture2D* GetTexture(const std::string& n) const { return properties.GetTexture(n); }
    bool HasProperty(const std::string& n) const { return properties.HasProperty(n); }
    void EnableKeyword(const std::string& k) { keywords.insert(k); }
    void DisableKeyword(const std::string& k) { keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords.count(k) > 0; }
    Color color() const { return GetColor("_Color"); }
    void SetColorMain(Color c) { SetColor("_Color", c); }

    // Reads {"shader": .., "renderQueue": .., "floats": {..}, "colors": {..}, "textures": {..}, "keywords": [..]}.
    bool ReadJson(const Json& doc, const std::string& source);
};

class MaterialPropertyBlock : public MaterialProperties {};

// What the renderer does with a material and a property block, resolved once per draw.
struct MaterialEffects {
    Color tint = Color::white();
    bool outline = false;
    float outlineSize = 1;
    Color outlineColor = Color::white();
    Texture2D* mainTexture = nullptr;  // "_MainTex" override
};
// Resolves the built-in effects; properties the renderer cannot show are logged once per name.
MaterialEffects ResolveEffects(const Material* material, const MaterialProperties* block);

}  // namespace kesh

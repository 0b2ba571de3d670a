#pragma once
// KeshSpriteOutline: gives the sprite renderer on its object an outline. While enabled the
// renderer draws with the shared outline material ("Sprite-Outline") and its own property block
// carries the size, colour and switch; disabling gives back the material it had before.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace kesh {

class KeshSpriteOutline : public MonoBehaviour {
    KESH_OBJECT(KeshSpriteOutline, MonoBehaviour)
public:
    float _outlineSize = 1;
    bool _isOutline = true;
    Color _color = Color::white();

    bool IsOutline() const { return _isOutline; }
    void IsOutline(bool value);
    float OutlineSize() const { return _outlineSize; }
    void OutlineSize(float value);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& value);

    void UpdateOutline() { UpdateOutline(_outlineSize); }
    // Applies the outline at this size; the size field stays as it is.
    void UpdateOutline(float size);

    // The outline material, loaded on first use.
    static Material* DefaultMaterial();

    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteRenderer* Renderer();

    Ptr<SpriteRenderer> _spriteRenderer;
    Ptr<Material> _preMat;
    static Ptr<Material>& _defaultMaterial() { return Run()._defaultMaterial; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<Material> _defaultMaterial;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

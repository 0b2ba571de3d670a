/*
 * Swaps a sprite renderer's material for an outline material and feeds it per-renderer values.
 * OnEnable saves the current material, installs the shared one and pushes the fields; OnDisable
 * puts the saved one back. The setters skip unchanged values and otherwise push all three, so code
 * that writes a field directly must call UpdateOutline itself.
 */
#include "framework/media/effects/KeshSpriteOutline.h"

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"

namespace kesh {

namespace {
bool SameColor(const Color& a, const Color& b) {
    float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance, so colours closer than 0.00001 count as equal, while a step
    // of 1/255 in one channel is a change.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

Material* KeshSpriteOutline::DefaultMaterial() {
    // A load that returns nothing is not remembered, so the next call tries again.
    if (!_defaultMaterial()) _defaultMaterial() = Ptr<Material>(Resources::Load<Material>("Sprite-Outline"));
    return _defaultMaterial().get();
}

SpriteRenderer* KeshSpriteOutline::Renderer() {
    if (!_spriteRenderer) _spriteRenderer = Ptr<SpriteRenderer>(GetComponent<SpriteRenderer>());
    return _spriteRenderer.get();
}

void KeshSpriteOutline::IsOutline(bool value) {
    if (value == _isOutline) return;
    _isOutline = value;
    UpdateOutline();
}

void KeshSpriteOutline::OutlineSize(float value) {
    if (value == _outlineSize) return;
    _outlineSize = value;
    UpdateOutline();
}

void KeshSpriteOutline::SetColor(const Color& value) {
    if (SameColor(value, _color)) return;
    _color = value;
    UpdateOutline();
}

void KeshSpriteOutline::UpdateOutline(float size) {
    SpriteRenderer* renderer = Renderer();
    if (!renderer) return;
    MaterialPropertyBlock block;
    // Reads the existing block first, because setting a fresh one would drop properties that
    // others put on this renderer.
    renderer->GetPropertyBlock(block);
    block.SetFloat("_OutlineSize", size);
    block.SetColor("_OutlineColor", _color);
    block.SetFloat("_Outline", _isOutline ? 1.f : 0.f);
    renderer->SetPropertyBlock(block);
}

void KeshSpriteOutline::OnEnable() {
    SpriteRenderer* renderer = Renderer();
    if (!renderer) {
        Debug::LogWarning("KeshSpriteOutline: 没有 SpriteRenderer");
        return;
    }
    // Must come before SetMaterial, or the outline material itself would be saved and restored.
    _preMat = renderer->sharedMaterial;
    renderer->SetMaterial(DefaultMaterial());
    UpdateOutline();
}

void KeshSpriteOutline::OnDisable() {
    if (SpriteRenderer* renderer = Renderer()) renderer->sharedMaterial = _preMat;
}

}  // namespace kesh

KESH_TYPE(kesh::KeshSpriteOutline) {
    using T = kesh::KeshSpriteOutline;
    KESH_FIELDS(T, _outlineSize, _isOutline, _color);
    t.Method("UpdateOutline", static_cast<void (T::*)()>(&T::UpdateOutline));
}

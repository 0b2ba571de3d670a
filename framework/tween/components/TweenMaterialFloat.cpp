/*
 * Finds the material once, then reads and writes one named float on it. Both accessors check that
 * the material has the property before touching it. Begin relies on them to pick up the starting
 * value.
 */
#include "framework/tween/components/TweenMaterialFloat.h"

#include "engine/ui/Graphic.h"

namespace kesh {

// The own renderer's material, else the own UI graphic's material for rendering; looked up once.
Material* TweenMaterialFloat::material() {
    if (!mLookedUp) {
        mLookedUp = true;
        // The presence of a renderer decides: the graphic is not tried even when the renderer's
        // material is null.
        if (Renderer* renderer = gameObject()->GetComponent<Renderer>())
            mMaterial = Ptr<Material>(renderer->material());
        else if (Graphic* graphic = gameObject()->GetComponent<Graphic>())
            mMaterial = Ptr<Material>(graphic->materialForRendering());
    }
    return mMaterial.get();
}

float TweenMaterialFloat::value() {
    Material* m = material();
    return m && m->properties.HasFloat(fieldName) ? m->properties.GetFloat(fieldName) : 0.0f;
}

void TweenMaterialFloat::SetValue(float v) {
    Material* m = material();
    if (m && m->properties.HasFloat(fieldName)) m->SetFloat(fieldName, v);
}

TweenMaterialFloat* TweenMaterialFloat::Begin(GameObject* go, float duration, float value, const std::string& name) {
    TweenMaterialFloat* comp = KeshTweener::Begin<TweenMaterialFloat>(go, duration);
    if (!comp) return nullptr;
    // The name comes first because value() reads the property by it; otherwise `from` would come
    // from the previously named property.
    comp->fieldName = name;
    comp->from = comp->value();
    comp->to = value;
    if (duration <= 0) FinishAtOnce(*comp);
    return comp;
}

}  // namespace kesh

KESH_TYPE(kesh::TweenMaterialFloat) {
    kesh::DescribeValueTween(t);
    KESH_FIELDS(kesh::TweenMaterialFloat, fieldName);
}

#pragma once
// TweenMaterialFloat: tweens the float property `fieldName` of its own renderer's material, else
// of its own UI graphic's material (free interpolation); a material without that property reads 0
// and ignores writes.

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/tween/components/ComponentTween.h"

namespace kesh {

class TweenMaterialFloat : public ValueTween<TweenMaterialFloat, float> {
    KESH_OBJECT(TweenMaterialFloat, KeshTweener)
public:
    TweenMaterialFloat() : ValueTween(0, 1) {}
    std::string fieldName;
    Ptr<Material> mMaterial;

    const std::string& FieldName() const { return fieldName; }
    void SetFieldName(const std::string& name) { fieldName = name; }

    Material* material();
    float value();
    void SetValue(float v);

    // Sets the name before the start is read.
    static TweenMaterialFloat* Begin(GameObject* go, float duration, float value, const std::string& fieldName);

private:
    bool mLookedUp = false;
};

}  // namespace kesh

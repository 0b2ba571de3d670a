#pragma once
// TweenMaterialFloat: tweens the float property `fieldName` of its own renderer's material, else
// of its own UI graphic's material (free interpolation); a material without that property reads 0
// and ignores writes.

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/tween/ComponentTween.h"

namespace kesh {

class TweenMaterialFloat : public KeshTweener {
    KESH_OBJECT(TweenMaterialFloat, KeshTweener)
public:
    float from = 0;
    float to = 1;
    std::string fieldName;
    Ptr<Material> mMaterial;

    const std::string& FieldName() const { return fieldName; }
    void SetFieldName(const std::string& name) { fieldName = name; }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }
    Material* material();
    float value();
    void SetValue(float v);

    // Sets the name before the start is read.
    static TweenMaterialFloat* Begin(GameObject* go, float duration, float value, const std::string& fieldName);

protected:
    void OnUpdate(float factor, bool) override { SetValue(FreeLerp(from, to, factor)); }

private:
    bool mLookedUp = false;
};

}  // namespace kesh

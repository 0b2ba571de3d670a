/*
 * Makes the kit's canvas from its template, fits it to the screen and gives its window layer to
 * the window manager. Create runs these steps in order and returns null if the canvas can't be
 * made. InstantiateOnLayer is the separate helper for placing other templates on a layer that
 * already exists.
 */
#include "kits/antiaddiction/AntiCanvas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "kits/antiaddiction/AntiGUIControl.h"

namespace kesh {

// At 1920x1080 the ratio is 1.78, so a landscape kit gets 0 (width); at 2400x1080 it is 2.22 and
// the result flips to 1 (height). Portrait gives the opposite value in both cases.
float AntiCanvas::MatchFor(bool isLandscape, int screenWidth, int screenHeight) {
    float longer = static_cast<float>(std::max(screenWidth, screenHeight));
    // The floor of 1 keeps the division below defined when the screen reports a size of 0.
    float shorter = static_cast<float>(std::max(1, std::min(screenWidth, screenHeight)));
    bool fullDisplay = longer / shorter > FullDisplayRatio;
    // A long screen keeps the short side whole instead.
    return (isLandscape != fullDisplay) ? 0.0f : 1.0f;
}

AntiCanvas* AntiCanvas::Create(Transform* parent, const AntiData& antiData) {
    static constexpr const char* TemplateName = "AntiCanvas";
    GameObject* tpl = Resources::Load<GameObject>(TemplateName);
    if (!tpl) {
        Debug::LogError(std::string("未找到预制:") + TemplateName);
        return nullptr;
    }
    GameObject* instance = Instantiate(tpl, parent, false);
    auto* canvas = instance ? instance->GetComponent<AntiCanvas>() : nullptr;
    if (!canvas) {
        Debug::LogError(std::string(TemplateName) + " has no AntiCanvas");
        // The object was already instantiated, so it is destroyed here rather than left in the
        // scene without an owner.
        if (instance) Destroy(instance);
        return nullptr;
    }
    canvas->Adjust(antiData);
    AntiGUIControl::Internal_Init(canvas->windowLayer.get());
    return canvas;
}

// Fails quietly with null, unlike Create, so the caller has to test the result.
GameObject* AntiCanvas::InstantiateOnLayer(const char* templateName, Transform* parent) {
    if (!parent) return nullptr;
    GameObject* tpl = Resources::Load<GameObject>(templateName);
    if (!tpl) return nullptr;
    GameObject* instance = Instantiate(tpl, parent, false);
    if (!instance) return nullptr;
    // Only a RectTransform has an anchored position; an object with a plain Transform just gets
    // its scale reset.
    if (auto* rect = dynamic_cast<RectTransform*>(instance->transform())) rect->anchoredPosition = Vector2(0, 0);
    instance->transform()->SetLocalScale(Vector3(1, 1, 1));
    return instance;
}

void AntiCanvas::Adjust(const AntiData& antiData) {
    auto* scaler = GetComponent<CanvasScaler>();
    // Without a scaler the template's own sizing stays, and Create still succeeds.
    if (!scaler) return;
    scaler->referenceResolution = Vector2(antiData.devWidth, antiData.devHeight);
    scaler->matchWidthOrHeight = MatchFor(antiData.isLandscape, Screen::width(), Screen::height());
    scaler->Handle();
}

}  // namespace kesh

KESH_TYPE(kesh::AntiCanvas) { KESH_FIELDS(kesh::AntiCanvas, windowLayer, topLayer); }

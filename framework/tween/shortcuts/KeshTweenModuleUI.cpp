#include "framework/tween/shortcuts/KeshTweenModuleUI.h"

#include "framework/core/screens/DarkModal.h"
#include "framework/tween/shortcuts/ShortcutBinding.h"

namespace kesh::KeshGame::Tween {

namespace {

// Writes that change what a graphic draws also mark its mesh for rebuilding.
void SetColour(Graphic* graphic, Color colour) {
    graphic->color = colour;
    graphic->SetVerticesDirty();
}

void SetFillAmount(Image* image, float amount) {
    image->fillAmount = amount;
    image->SetVerticesDirty();
}

void SetUVRect(RawImage* image, Rect rect) {
    image->uvRect = rect;
    image->SetVerticesDirty();
}

// An effect changes the mesh of the graphic on its object.
void MarkEffectDirty(Shadow* effect) {
    if (auto* graphic = effect->GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void SetEffectColour(Shadow* effect, Color colour) {
    effect->effectColor = colour;
    MarkEffectDirty(effect);
}

void SetEffectDistance(Shadow* effect, Vector2 distance) {
    effect->effectDistance = distance;
    MarkEffectDirty(effect);
}

Color WithAlpha(Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The anchored position with the local depth.
void SetAnchorPos3D(RectTransform* rect, Vector3 position) {
    rect->anchoredPosition = {position.x, position.y};
    Vector3 local = rect->localPosition();
    if (local.z != position.z) rect->SetLocalPosition({local.x, local.y, position.z});
}

}  // namespace

// The screens' dark background fades through the graphic fade; stopping it stops only that fade.
// Part of the library's registration.
void RegisterDarkModalFader() {
    DarkModal::Fader fader;
    fader.fade = [](Graphic* graphic, float seconds, float from, float to) {
        // The start shows at once rather than at the tween's first update.
        SetColour(graphic, WithAlpha(graphic->color, from));
        KeshTweenModuleUI::TweenFade(graphic, seconds, from, to);
    };
    fader.stop = [](Graphic* graphic) {
        for (ColorTweener* tweener : graphic->gameObject()->GetComponents<ColorTweener>())
            if (tweener->tweenClassType == TweenClassType::alpha && tweener->tweenGroup == KeshTweenPro::Default_Tween_Group)
                tweener->Stop();
    };
    DarkModal::SetFader(std::move(fader));
}

#define KESH_MODULE_UI_DEFINE(shape, member, Target, property, Value, slot, axis, get, set) \
    KESH_SHORTCUT_DEFINE_##shape(KeshTweenModuleUI, member, Target, Value, slot, axis, get, set)
KESH_TWEEN_MODULE_UI_MEMBERS(KESH_MODULE_UI_DEFINE)

const std::vector<ShortcutMember>& KeshTweenModuleUI::Members() {
    static const std::vector<ShortcutMember> members{KESH_TWEEN_MODULE_UI_MEMBERS(KESH_SHORTCUT_MEMBER_ROW)};
    return members;
}

}  // namespace kesh::KeshGame::Tween

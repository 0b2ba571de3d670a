/*
 * Enlarges an object while it is pressed. Both tweens aim at values taken from the starting scale,
 * so quick repeated presses do not add up.
 */
#include "game/screens/behaviours/UIClickScale.h"

#include "engine/tweenlib/Shortcuts.h"

namespace kesh {

void UIClickScale::Start() { originScale = transform()->localScale(); }

void UIClickScale::OnPointerDown(PointerEventData&) { tweenlib::DOScale(transform(), originScale * 1.2f, 0.2f); }

void UIClickScale::OnPointerUp(PointerEventData&) { tweenlib::DOScale(transform(), originScale, 0.2f); }

}  // namespace kesh

KESH_TYPE(kesh::UIClickScale) {}

#pragma once
// The member tables of the sprite and UI shortcut modules, in the row form of ShortcutMembers.h:
// ROW(shape, name, target type, property, value type, slot, axis, (getter), (setter)). The
// getters use only the targets' public members (the class generator writes them into the short
// forms); the setters may call the modules' own helpers.
// Shapes beyond those of ShortcutMembers.h (arguments after the target):
//   Colour          duration, start, end (colours); alphaOnly cleared
//   ColourOrCurrent as Colour; and duration, end (from the current colour)
//   SpriteFade      duration, end: alpha slot, from the current colour; duration, from, end: the
//                   row's slot, from the current colour with alpha `from`. `v` is the colour,
//                   written whole (red, green and blue those of the call)
//   Fade            duration, start, end (alphas): from (0, 0, 0, start), alpha only; `v` is the
//                   alpha, put into the colour the target has at that update
//   ClampEnd        duration, start, end (floats): the end kept within 0..1
//   AxisSnap2       duration, start, end (floats), snapping = false (2D vector on one axis)
//   Pivot           duration, end: from the current value
//   PivotAxis       duration, end (float): the whole current 2D value to end on one axis; `v` is
//                   the whole value, the other component as it was at the call
// IProgressBar is the framework's progress bar (KeshUIProgressBar).

#define KESH_TWEEN_MODULE_SPRITE_MEMBERS(ROW)                                                                 \
    ROW(ColourOrCurrent, TweenColor, SpriteRenderer, "color", Color, color, None, (t->color), (t->color = v)) \
    ROW(SpriteFade, TweenFade, SpriteRenderer, "color.a", float, color, None, (t->color.a), (t->color = v))

#define KESH_TWEEN_MODULE_UI_MEMBERS(ROW)                                                                                            \
    ROW(Value, TweenFade, CanvasGroup, "alpha", float, alpha, None, (t->alpha), (t->alpha = v))                                      \
    ROW(Colour, TweenColor, Graphic, "color", Color, color, None, (t->color), (SetColour(t, v)))                                     \
    ROW(Fade, TweenFade, Graphic, "color.a", float, alpha, None, (t->color.a), (SetColour(t, WithAlpha(t->color, v))))               \
    ROW(ClampEnd, TweenFillAmount, Image, "fillAmount", float, fillAmount, None, (t->fillAmount), (SetFillAmount(t, v)))             \
    ROW(Value, TweenUVRect, RawImage, "uvRect", Rect, uvRect, None, (t->uvRect), (SetUVRect(t, v)))                                  \
    ROW(Value, TweenUVRectX, RawImage, "uvRect.x", float, uvRectX, None, (t->uvRect.x),                                              \
        (SetUVRect(t, Rect(v, t->uvRect.y, t->uvRect.width, t->uvRect.height))))                                                     \
    ROW(Value, TweenUVRectY, RawImage, "uvRect.y", float, uvRectY, None, (t->uvRect.y),                                              \
        (SetUVRect(t, Rect(t->uvRect.x, v, t->uvRect.width, t->uvRect.height))))                                                     \
    ROW(Value, TweenUVRectW, RawImage, "uvRect.width", float, uvRectW, None, (t->uvRect.width),                                      \
        (SetUVRect(t, Rect(t->uvRect.x, t->uvRect.y, v, t->uvRect.height))))                                                         \
    ROW(Value, TweenUVRectH, RawImage, "uvRect.height", float, uvRectH, None, (t->uvRect.height),                                    \
        (SetUVRect(t, Rect(t->uvRect.x, t->uvRect.y, t->uvRect.width, v))))                                                          \
    ROW(Snap, TweenFlexibleSize, LayoutElement, "flexibleWidth flexibleHeight", Vector2, flexible, None,                             \
        (Vector2(t->flexibleWidth, t->flexibleHeight)), (t->flexibleWidth = v.x, t->flexibleHeight = v.y))                           \
    ROW(Snap, TweenMinSize, LayoutElement, "minWidth minHeight", Vector2, minSize, None, (Vector2(t->minWidth, t->minHeight)),       \
        (t->minWidth = v.x, t->minHeight = v.y))                                                                                     \
    ROW(Snap, TweenPreferredSize, LayoutElement, "preferredWidth preferredHeight", Vector2, preferredSize, None,                     \
        (Vector2(t->preferredWidth, t->preferredHeight)), (t->preferredWidth = v.x, t->preferredHeight = v.y))                       \
    ROW(Colour, TweenColor, Outline, "effectColor", Color, color, None, (t->effectColor), (SetEffectColour(t, v)))                   \
    ROW(Fade, TweenFade, Outline, "effectColor.a", float, alpha, None, (t->effectColor.a),                                           \
        (SetEffectColour(t, WithAlpha(t->effectColor, v))))                                                                          \
    ROW(Value, TweenEffectDistance, Outline, "effectDistance", Vector2, scale, None, (t->effectDistance), (SetEffectDistance(t, v))) \
    ROW(Snap, TweenAnchorPos, RectTransform, "anchoredPosition", Vector2, anchoredPosition, None, (t->anchoredPosition),             \
        (t->anchoredPosition = v))                                                                                                   \
    ROW(AxisSnap2, TweenAnchorPosX, RectTransform, "anchoredPosition.x", float, anchorPosX, X, (t->anchoredPosition.x),              \
        (t->anchoredPosition.x = v))                                                                                                 \
    ROW(AxisSnap2, TweenAnchorPosY, RectTransform, "anchoredPosition.y", float, anchorPosY, Y, (t->anchoredPosition.y),              \
        (t->anchoredPosition.y = v))                                                                                                 \
    ROW(Snap, TweenAnchorPos3D, RectTransform, "anchoredPosition3D", Vector3, anchorPos3D, None,                                     \
        (Vector3(t->anchoredPosition.x, t->anchoredPosition.y, t->localPosition().z)), (SetAnchorPos3D(t, v)))                       \
    ROW(AxisSnap, TweenAnchorPos3DX, RectTransform, "anchoredPosition3D.x", float, anchorPos3DX, X, (t->anchoredPosition.x),         \
        (t->anchoredPosition.x = v))                                                                                                 \
    ROW(AxisSnap, TweenAnchorPos3DY, RectTransform, "anchoredPosition3D.y", float, anchorPos3DY, Y, (t->anchoredPosition.y),         \
        (t->anchoredPosition.y = v))                                                                                                 \
    ROW(AxisSnap, TweenAnchorPos3DZ, RectTransform, "anchoredPosition3D.z", float, anchorPos3DZ, Z, (t->localPosition().z),          \
        (SetAnchorPos3D(t, Vector3(t->anchoredPosition.x, t->anchoredPosition.y, v))))                                               \
    ROW(Snap, TweenAnchorMax, RectTransform, "anchorMax", Vector2, anchorMax, None, (t->anchorMax), (t->anchorMax = v))              \
    ROW(Snap, TweenAnchorMin, RectTransform, "anchorMin", Vector2, anchorMin, None, (t->anchorMin), (t->anchorMin = v))              \
    ROW(Pivot, TweenPivot, RectTransform, "pivot", Vector2, pivot, None, (t->pivot), (t->pivot = v))                                 \
    ROW(PivotAxis, TweenPivotX, RectTransform, "pivot", Vector2, pivotX, X, (t->pivot), (t->pivot = v))                              \
    ROW(PivotAxis, TweenPivotY, RectTransform, "pivot", Vector2, pivotY, Y, (t->pivot), (t->pivot = v))                              \
    ROW(Snap, TweenSizeDelta, RectTransform, "sizeDelta", Vector2, sizeDelta, None, (t->sizeDelta), (t->sizeDelta = v))              \
    ROW(Snap, TweenNormalizedPos, ScrollRect, "normalizedPosition", Vector2, normalizedPos, None, (t->normalizedPosition()),         \
        (t->SetNormalizedPosition(v)))                                                                                               \
    ROW(Value, TweenHorizontalNormalizedPos, ScrollRect, "horizontalNormalizedPosition", float, horizontalNormalizedPos, None,       \
        (t->horizontalNormalizedPosition()), (t->SetHorizontalNormalizedPosition(v)))                                                \
    ROW(Value, TweenVerticalNormalizedPos, ScrollRect, "verticalNormalizedPosition", float, verticalNormalizedPos, None,             \
        (t->verticalNormalizedPosition()), (t->SetVerticalNormalizedPosition(v)))                                                    \
    ROW(Value, TweenValue, Scrollbar, "value", float, scrollValue, None, (t->value()), (t->SetValue(v)))                             \
    ROW(Value, TweenSize, Scrollbar, "size", float, scrollValue, None, (t->size()), (t->SetSize(v)))                                 \
    ROW(Value, TweenValue, Slider, "value", float, sliderValue, None, (t->value()), (t->SetValue(v)))                                \
    ROW(Value, TweenValue, IProgressBar, "value", float, sliderValue, None, (t->value()), (t->Set(v, false)))

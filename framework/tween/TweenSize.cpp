/*
 * Registers the three size tweens, each with its ends and the calls that apply them.
 */
#include "framework/tween/TweenSize.h"

// Adds no fields, but the type is registered because the three tweens below name it as their base.
KESH_TYPE(kesh::RectTweenBase) {}
KESH_TYPE(kesh::TweenSize) {
    KESH_FIELDS(kesh::TweenSize, from, to);
    t.Method("SetCurrentValueToStart", &kesh::TweenSize::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenSize::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenWidth) {
    KESH_FIELDS(kesh::TweenWidth, from, to);
    t.Method("SetCurrentValueToStart", &kesh::TweenWidth::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenWidth::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenHeight) {
    KESH_FIELDS(kesh::TweenHeight, from, to);
    t.Method("SetCurrentValueToStart", &kesh::TweenHeight::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenHeight::SetCurrentValueToEnd);
}

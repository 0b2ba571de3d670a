/*
 * Registers both camera tweens; only TweenFOV also exposes calls that jump to an end.
 */
#include "framework/tween/TweenFOV.h"

KESH_TYPE(kesh::TweenFOV) {
    KESH_FIELDS(kesh::TweenFOV, from, to);
    t.Method("SetCurrentValueToStart", &kesh::TweenFOV::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenFOV::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenOrthoSize) { KESH_FIELDS(kesh::TweenOrthoSize, from, to); }

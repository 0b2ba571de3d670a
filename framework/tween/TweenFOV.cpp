#include "framework/tween/TweenFOV.h"

KESH_TYPE(kesh::TweenFOV) {
    t.Field("from", &kesh::TweenFOV::from);
    t.Field("to", &kesh::TweenFOV::to);
    t.Method("SetCurrentValueToStart", &kesh::TweenFOV::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenFOV::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenOrthoSize) {
    t.Field("from", &kesh::TweenOrthoSize::from);
    t.Field("to", &kesh::TweenOrthoSize::to);
}

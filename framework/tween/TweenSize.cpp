#include "framework/tween/TweenSize.h"

KESH_TYPE(kesh::RectTweenBase) {}
KESH_TYPE(kesh::TweenSize) {
    t.Field("from", &kesh::TweenSize::from);
    t.Field("to", &kesh::TweenSize::to);
    t.Method("SetCurrentValueToStart", &kesh::TweenSize::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenSize::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenWidth) {
    t.Field("from", &kesh::TweenWidth::from);
    t.Field("to", &kesh::TweenWidth::to);
    t.Method("SetCurrentValueToStart", &kesh::TweenWidth::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenWidth::SetCurrentValueToEnd);
}
KESH_TYPE(kesh::TweenHeight) {
    t.Field("from", &kesh::TweenHeight::from);
    t.Field("to", &kesh::TweenHeight::to);
    t.Method("SetCurrentValueToStart", &kesh::TweenHeight::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenHeight::SetCurrentValueToEnd);
}

#include "framework/tween/TweenScale.h"

KESH_TYPE(kesh::TweenScale) {
    t.Field("from", &kesh::TweenScale::from);
    t.Field("to", &kesh::TweenScale::to);
    t.Method("SetCurrentValueToStart", &kesh::TweenScale::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenScale::SetCurrentValueToEnd);
}

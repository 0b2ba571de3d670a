#include "framework/tween/TweenScale.h"

KESH_TYPE(kesh::TweenScale) {
    KESH_FIELDS(kesh::TweenScale, from, to);
    t.Method("SetCurrentValueToStart", &kesh::TweenScale::SetCurrentValueToStart);
    t.Method("SetCurrentValueToEnd", &kesh::TweenScale::SetCurrentValueToEnd);
}

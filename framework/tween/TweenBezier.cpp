/*
 * Registers the curve's four points, start to end, and its two switches under their field names.
 */
#include "framework/tween/TweenBezier.h"

KESH_TYPE(kesh::TweenBezier) {
    t.Field("gizmosSelect", &kesh::TweenBezier::gizmosSelect);
    t.Field("worldSpace", &kesh::TweenBezier::worldSpace);
    t.Field("start", &kesh::TweenBezier::start);
    t.Field("middle1", &kesh::TweenBezier::middle1);
    t.Field("middle2", &kesh::TweenBezier::middle2);
    t.Field("end", &kesh::TweenBezier::end);
}

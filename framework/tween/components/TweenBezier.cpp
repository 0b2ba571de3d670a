/*
 * Registers the curve's fields; `bezier` is left out because PointAt refills it.
 */
#include "framework/tween/components/TweenBezier.h"

KESH_TYPE(kesh::TweenBezier) { KESH_FIELDS(kesh::TweenBezier, gizmosSelect, worldSpace, start, middle1, middle2, end); }

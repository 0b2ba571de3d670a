/*
 * Registers the rectangle base without fields, and its size tweens with the shared description.
 */
#include "framework/tween/components/TweenSize.h"

KESH_TYPE(kesh::RectTweenBase) {}
KESH_TYPE(kesh::TweenSize) { kesh::DescribeValueTween(t); }
KESH_TYPE(kesh::TweenWidth) { kesh::DescribeValueTween(t); }
KESH_TYPE(kesh::TweenHeight) { kesh::DescribeValueTween(t); }

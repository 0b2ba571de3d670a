/*
 * Registers both camera tweens through the shared value tween description.
 */
#include "framework/tween/components/TweenFOV.h"

KESH_TYPE(kesh::TweenFOV) { kesh::DescribeValueTween(t); }
KESH_TYPE(kesh::TweenOrthoSize) { kesh::DescribeValueTween(t); }

/*
 * Registers the scale tween through the shared value tween description.
 */
#include "framework/tween/components/TweenScale.h"

KESH_TYPE(kesh::TweenScale) { kesh::DescribeValueTween(t); }

/*
 * Registers the fill tween through the shared value tween description.
 */
#include "framework/tween/components/TweenFill.h"

KESH_TYPE(kesh::TweenFill) { kesh::DescribeValueTween(t); }

/*
 * Registers the two fill ends and the calls that apply them.
 */
#include "framework/tween/TweenFill.h"

KESH_TYPE(kesh::TweenFill) { kesh::DescribeValueTween(t); }

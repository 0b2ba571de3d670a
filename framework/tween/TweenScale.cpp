/*
 * Registers the two scale ends and the calls that apply them.
 */
#include "framework/tween/TweenScale.h"

KESH_TYPE(kesh::TweenScale) { kesh::DescribeValueTween(t); }

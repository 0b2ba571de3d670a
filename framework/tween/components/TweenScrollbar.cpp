/*
 * Registers the target value and the size range as fields.
 */
#include "framework/tween/components/TweenScrollbar.h"

KESH_TYPE(kesh::TweenScrollbar) { KESH_FIELDS(kesh::TweenScrollbar, toValue); }
KESH_TYPE(kesh::TweenScrollbarSize) { KESH_FIELDS(kesh::TweenScrollbarSize, fromSize, toSize); }

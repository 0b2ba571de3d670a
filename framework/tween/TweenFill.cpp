#include "framework/tween/TweenFill.h"

KESH_TYPE(kesh::TweenFill) { KESH_FIELDS(kesh::TweenFill, from, to); }

#include "framework/tween/TweenFill.h"

KESH_TYPE(kesh::TweenFill) {
    t.Field("from", &kesh::TweenFill::from);
    t.Field("to", &kesh::TweenFill::to);
}

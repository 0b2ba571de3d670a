/*
 * Registers the scrollbar tweens: the first has only an end, the second both.
 */
#include "framework/tween/TweenScrollbar.h"

KESH_TYPE(kesh::TweenScrollbar) { t.Field("toValue", &kesh::TweenScrollbar::toValue); }
KESH_TYPE(kesh::TweenScrollbarSize) {
    t.Field("fromSize", &kesh::TweenScrollbarSize::fromSize);
    t.Field("toSize", &kesh::TweenScrollbarSize::toSize);
}

/*
 * Registers the two strengths and the component that receives them.
 */
#include "framework/tween/TweenCurveText.h"

KESH_TYPE(kesh::TweenCurveText) {
    t.Field("from", &kesh::TweenCurveText::from);
    t.Field("to", &kesh::TweenCurveText::to);
    t.Field("curveEffect", &kesh::TweenCurveText::curveEffect);
}

/*
 * Registers the fields of the tween parameter objects, so that content can fill them; the typed
 * ones list their two end values and leave the shared settings to the base.
 */
#include "framework/tween/shortcuts/BaseTweenerParam.h"

using namespace kesh::KeshGame::Tween;

KESH_TYPE(kesh::KeshGame::Tween::BaseTweenerParam) {
    KESH_FIELDS(BaseTweenerParam, easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration);
}
KESH_TYPE(kesh::KeshGame::Tween::FloatTweenParam) { KESH_FIELDS(FloatTweenParam, fromValue, toValue); }
KESH_TYPE(kesh::KeshGame::Tween::Vector3TweenParam) { KESH_FIELDS(Vector3TweenParam, fromValue, toValue); }
KESH_TYPE(kesh::KeshGame::Tween::ColorTweenParam) { KESH_FIELDS(ColorTweenParam, fromValue, toValue); }
KESH_TYPE(kesh::KeshGame::Tween::RectTweenParam) { KESH_FIELDS(RectTweenParam, fromValue, toValue); }

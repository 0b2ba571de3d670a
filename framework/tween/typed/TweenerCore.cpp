/*
 * Holds one KESH_TYPE entry, with an empty body, for each tweener class that KESH_TYPED_TWEENER
 * makes in the header; keep the two lists in step, as Begin adds components by their StaticType().
 */
#include "framework/tween/typed/TweenerCore.h"

#include "framework/tween/KeshTweenMath.h"

KESH_TYPE(kesh::KeshGame::Tween::FloatTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::IntTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::DoubleTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::Vector2Tweener) {}
KESH_TYPE(kesh::KeshGame::Tween::Vector3Tweener) {}
KESH_TYPE(kesh::KeshGame::Tween::Vector4Tweener) {}
KESH_TYPE(kesh::KeshGame::Tween::ColorTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::Color2Tweener) {}
KESH_TYPE(kesh::KeshGame::Tween::QuaternionTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::RectTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::Vector3ArrayTweener) {}
KESH_TYPE(kesh::KeshGame::Tween::BezierTweener) {}

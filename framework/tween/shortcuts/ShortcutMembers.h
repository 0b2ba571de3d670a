#pragma once
// The member table of the shortcut tweens: one row per member, from which ShortcutExtensions
// declares and defines its members and lists them (ShortcutExtensions::Members). Tools that
// write further shortcut families walk the same rows.
//
// Row: ROW(shape, name, target type, property, value type, slot, axis, (getter), (setter))
// - the getter reads the property from `t` (a target*), as the value type;
// - the setter writes `v` (the tweened value) to `t`; for the axis shapes `v` is the moved
//   component, for Euler and LookAt a rotation (their getters read Euler degrees);
// - axis is the AxisConstraint of the axis shapes (None elsewhere).
// Interface targets: IAlphaGroup is the renderer and canvas groups (KeshRendererGroup,
// KeshCanvasGroup), IColourGroup the renderer group; the material row takes any renderer.
// Shapes (arguments after the target; every member returns the KeshTweener it started):
//   Value          duration, start, end
//   ValueOrCurrent duration, start, end; and duration, end (from the current value)
//   Snap           duration, start, end, snapping = false              (3D vector)
//   AxisSnap       duration, start, end (floats), snapping = false     (3D vector on one axis)
//   Axis           duration, start, end (floats)                       (3D vector on one axis)
//   Uniform        duration, start, end (floats): (s, s, s) to (e, e, e)
//   Euler          duration, start, end (Euler degrees), tweened as rotations
//   LookAt         duration, towards (Euler degrees), from the current rotation
//   Resize         duration, toStart, toEnd (floats), from the current pair
//   Material       name, duration, start, end: the float called name of the current material
//   Shake[Snap]    duration, start, strength, vibrato = 10, randomness = 90[, snapping = false], fadeOut = true
//   Punch[Snap]    duration, start, punch, vibrato = 10, elasticity = 1[, snapping = false]
//   Bezier         duration, start, middle1, middle2, end

#define KESH_SHORTCUT_MEMBERS(ROW)                                                                                                       \
    ROW(Value, TweenAspect, Camera, "aspect", float, cameraAspect, None, (t->aspect()), (t->SetAspect(v)))                               \
    ROW(Value, TweenColor, Camera, "backgroundColor", Color, cameraColor, None, (t->backgroundColor), (t->backgroundColor = v))          \
    ROW(Value, TweenFarClipPlane, Camera, "farClipPlane", float, farClipPlane, None, (t->farClipPlane), (t->farClipPlane = v))           \
    ROW(Value, TweenNearClipPlane, Camera, "nearClipPlane", float, nearClipPlane, None, (t->nearClipPlane), (t->nearClipPlane = v))      \
    ROW(Value, TweenFieldOfView, Camera, "fieldOfView", float, fieldOfView, None, (t->fieldOfView), (t->fieldOfView = v))                \
    ROW(Value, TweenOrthoSize, Camera, "orthographicSize", float, orthoSize, None, (t->orthographicSize), (t->orthographicSize = v))     \
    ROW(Value, TweenPixelRect, Camera, "pixelRect", Rect, pixelRect, None, (t->pixelRect()), (t->SetPixelRect(v)))                       \
    ROW(Value, TweenRect, Camera, "rect", Rect, cameraRect, None, (t->rect), (t->rect = v))                                              \
    ROW(Material, TweenMaterial, Renderer, "material float", float, volume, None, (t->material()->GetFloat(name)),                       \
        (t->material()->SetFloat(name, v)))                                                                                              \
    ROW(ValueOrCurrent, TweenVolume, AudioSource, "volume", float, volume, None, (t->volume), (t->volume = v))                           \
    ROW(ValueOrCurrent, TweenPitch, AudioSource, "pitch", float, pitch, None, (t->pitch), (t->pitch = v))                                \
    ROW(Value, TweenColor, Light2D, "color", Color, color, None, (t->color), (t->color = v))                                             \
    ROW(Value, TweenIntensity, Light2D, "intensity", float, intensity, None, (t->intensity), (t->intensity = v))                         \
    ROW(Value, TweenShadowStrength, Light2D, "shadowIntensity", float, shadowStrength, None, (t->shadowIntensity),                       \
        (t->shadowIntensity = v))                                                                                                        \
    ROW(Value, TweenColor, LineRenderer, "startColor endColor", Color2, color, None, (Color2{t->startColor, t->endColor}),               \
        (t->startColor = v.ca, t->endColor = v.cb))                                                                                      \
    ROW(Resize, TweenResize, TrailRenderer, "startWidth endWidth", Vector2, resize, None, (Vector2(t->startWidth, t->endWidth)),         \
        (t->startWidth = v.x, t->endWidth = v.y))                                                                                        \
    ROW(Value, TweenTime, TrailRenderer, "time", float, time, None, (t->time), (t->time = v))                                            \
    ROW(Snap, TweenMove, Transform, "position", Vector3, position, None, (t->position()), (t->SetPosition(v)))                           \
    ROW(Snap, TweenMoveLocal, Transform, "localPosition", Vector3, position, None, (t->localPosition()), (t->SetLocalPosition(v)))       \
    ROW(AxisSnap, TweenMoveX, Transform, "position.x", float, positionX, X, (t->position().x), (TransformExtension::SetX(t, v)))         \
    ROW(AxisSnap, TweenMoveY, Transform, "position.y", float, positionY, Y, (t->position().y), (TransformExtension::SetY(t, v)))         \
    ROW(AxisSnap, TweenMoveZ, Transform, "position.z", float, positionZ, Z, (t->position().z), (TransformExtension::SetZ(t, v)))         \
    ROW(Snap, TweenLocalMove, Transform, "localPosition", Vector3, localPosition, None, (t->localPosition()), (t->SetLocalPosition(v)))  \
    ROW(AxisSnap, TweenLocalMoveX, Transform, "localPosition.x", float, localPositionX, X, (t->localPosition().x),                       \
        (TransformExtension::SetLocalX(t, v)))                                                                                           \
    ROW(AxisSnap, TweenLocalMoveY, Transform, "localPosition.y", float, localPositionY, Y, (t->localPosition().y),                       \
        (TransformExtension::SetLocalY(t, v)))                                                                                           \
    ROW(AxisSnap, TweenLocalMoveZ, Transform, "localPosition.z", float, localPositionZ, Z, (t->localPosition().z),                       \
        (TransformExtension::SetLocalZ(t, v)))                                                                                           \
    ROW(Euler, TweenRotate, Transform, "rotation", Vector3, rotation, None, (t->eulerAngles()), (t->SetRotation(v)))                     \
    ROW(Value, TweenRotateX, Transform, "eulerAngles.x", float, rotationX, None, (t->eulerAngles().x),                                   \
        (TransformExtension::SetAngleX(t, v)))                                                                                           \
    ROW(Value, TweenRotateY, Transform, "eulerAngles.y", float, rotationY, None, (t->eulerAngles().y),                                   \
        (TransformExtension::SetAngleY(t, v)))                                                                                           \
    ROW(Value, TweenRotateZ, Transform, "eulerAngles.z", float, rotationZ, None, (t->eulerAngles().z),                                   \
        (TransformExtension::SetAngleZ(t, v)))                                                                                           \
    ROW(Value, TweenRotateQuaternion, Transform, "rotation", Quaternion, rotation, None, (t->rotation()), (t->SetRotation(v)))           \
    ROW(Euler, TweenLocalRotate, Transform, "localRotation", Vector3, localRotation, None, (t->localEulerAngles()),                      \
        (t->SetLocalRotation(v)))                                                                                                        \
    ROW(Value, TweenLocalRotateX, Transform, "localEulerAngles.x", float, localRotationX, None, (t->localEulerAngles().x),               \
        (TransformExtension::SetLocalAngleX(t, v)))                                                                                      \
    ROW(Value, TweenLocalRotateY, Transform, "localEulerAngles.y", float, localRotationY, None, (t->localEulerAngles().y),               \
        (TransformExtension::SetLocalAngleY(t, v)))                                                                                      \
    ROW(Value, TweenLocalRotateZ, Transform, "localEulerAngles.z", float, localRotationZ, None, (t->localEulerAngles().z),               \
        (TransformExtension::SetLocalAngleZ(t, v)))                                                                                      \
    ROW(Value, TweenLocalRotateQuaternion, Transform, "localRotation", Quaternion, localRotation, None, (t->localRotation()),            \
        (t->SetLocalRotation(v)))                                                                                                        \
    ROW(Value, TweenScale, Transform, "localScale", Vector3, scale, None, (t->localScale()), (t->SetLocalScale(v)))                      \
    ROW(Uniform, TweenScale, Transform, "localScale", float, scale, None, (t->localScale().x), (t->SetLocalScale(v)))                    \
    ROW(Axis, TweenScaleX, Transform, "localScale.x", float, scaleX, X, (t->localScale().x), (TransformExtension::SetLocalScaleX(t, v))) \
    ROW(Axis, TweenScaleY, Transform, "localScale.y", float, scaleY, Y, (t->localScale().y), (TransformExtension::SetLocalScaleY(t, v))) \
    ROW(Axis, TweenScaleZ, Transform, "localScale.z", float, scaleZ, Z, (t->localScale().z), (TransformExtension::SetLocalScaleZ(t, v))) \
    ROW(LookAt, TweenLookAt, Transform, "rotation", Vector3, rotation, None, (t->eulerAngles()), (t->SetRotation(v)))                    \
    ROW(ShakeSnap, TweenShakePosition, Transform, "localPosition", Vector3, localPosition, None, (t->localPosition()),                   \
        (t->SetLocalPosition(v)))                                                                                                        \
    ROW(Shake, TweenShakeRotation, Transform, "localRotation", Vector3, localRotation, None, (t->localEulerAngles()),                    \
        (t->SetLocalRotation(Quaternion::Euler(v))))                                                                                     \
    ROW(ShakeSnap, TweenShakeScale, Transform, "localScale", Vector3, scale, None, (t->localScale()), (t->SetLocalScale(v)))             \
    ROW(PunchSnap, TweenPunchPosition, Transform, "localPosition", Vector3, localPosition, None, (t->localPosition()),                   \
        (t->SetLocalPosition(v)))                                                                                                        \
    ROW(Punch, TweenPunchScale, Transform, "localScale", Vector3, scale, None, (t->localScale()), (t->SetLocalScale(v)))                 \
    ROW(Punch, TweenPunchRotation, Transform, "localEulerAngles", Vector3, localRotation, None, (t->localEulerAngles()),                 \
        (t->SetLocalEulerAngles(v)))                                                                                                     \
    ROW(Bezier, TweenBezierPosition, Transform, "position", Vector3, position, None, (t->position()), (t->SetPosition(v)))               \
    ROW(Bezier, TweenBezierLocalPosition, Transform, "localPosition", Vector3, localPosition, None, (t->localPosition()),                \
        (t->SetLocalPosition(v)))                                                                                                        \
    ROW(Value, TweenFade, IAlphaGroup, "alpha", float, alpha, None, (t->GroupAlpha()), (t->SetAlpha(v)))                                 \
    ROW(Value, TweenColor, IColourGroup, "colour", Color, color, None, (t->GroupColour()), (t->SetColour(v)))

// Generic values: ROW(value type, slot). TweenTo (start, scene object, duration, end, setter).
#define KESH_SHORTCUT_VALUE_MEMBERS(ROW) \
    ROW(float, floatTween)               \
    ROW(int, intTween)                   \
    ROW(Color, colorValueTween)          \
    ROW(Rect, rectValueTween)            \
    ROW(Vector2, vector2Tween)           \
    ROW(Vector3, vector3Tween)

// Control verbs: ROW(member, KeshTweenPro operation); each takes a transform.
#define KESH_SHORTCUT_VERBS(ROW)       \
    ROW(TweenKill, Kill)               \
    ROW(TweenStop, Stop)               \
    ROW(TweenFlip, Flip)               \
    ROW(TweenPause, Pause)             \
    ROW(TweenUnPause, UnPause)         \
    ROW(TweenTogglePause, TogglePause) \
    ROW(TweenPlay, Play)               \
    ROW(TweenRestart, Restart)         \
    ROW(TweenTogglePlay, TogglePlay)

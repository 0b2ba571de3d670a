/*
 * Connects the bench's buttons to click handlers and turns each click into calls on the tween
 * engine. Start does the wiring once; after that a handler reads the bench's fields at the moment
 * of the click, so edited parameters take effect on the next click. A handler whose object is not
 * set returns without starting anything. No handler stops a tween begun by an earlier click. The
 * tables at the end list the fields and handlers for the type system.
 */
#include "framework/samples/TweenTest.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/tween/typed/KeshTweenPro.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"

namespace kesh {

using KeshGame::Tween::KeshTweenPro;
using KeshGame::Tween::ShortcutExtensions;
using KeshGame::Tween::TweenClassType;

namespace {
// Length of the tweens started by the start and custom buttons; shakes, punches and Bezier moves
// take theirs from their own parameter records.
constexpr float kSeconds = 1;
// These four curves are cast from plain numbers, so renumbering EaseMethod would change them
// without a compile error.
const EaseMethod kScaleXEase = static_cast<EaseMethod>(27);
const EaseMethod kScaleYEase = static_cast<EaseMethod>(28);
const EaseMethod kCustomScaleEase = static_cast<EaseMethod>(22);
const EaseMethod kCustomColourEase = static_cast<EaseMethod>(21);
}  // namespace

// A button left unset is skipped, so a bench with only some of its buttons still starts.
void TweenTest::Bind(const Ptr<Button>& button, void (TweenTest::*handler)()) {
    if (button) button->onClick.AddListener(Delegate<void()>(this, handler));
}

// A new button needs a field, a line here, and its field and handler in the KESH_TYPE table below.
void TweenTest::Start() {
    Bind(startButton, &TweenTest::OnClickStart);
    Bind(customButton, &TweenTest::OnClickCustom);
    Bind(shakeButton_pos, &TweenTest::OnClickShakePosition);
    Bind(shakeButton_rot, &TweenTest::OnClickShakeRotation);
    Bind(shakeButton_scale, &TweenTest::OnClickShakeScale);
    Bind(punchButton_pos, &TweenTest::OnClickPunchPosition);
    Bind(punchButton_rot, &TweenTest::OnClickPunchRotation);
    Bind(punchButton_scale, &TweenTest::OnClickPunchScale);
    Bind(bezierButton_position, &TweenTest::OnClickBezierPosition);
    Bind(bezierButton_localPosition, &TweenTest::OnClickBezierLocalPosition);
}

// Starts three tweens on the same transform: one drives the local position, the other two drive
// one scale axis each, so they do not write the same value. Only the move follows easeType and
// logs its completion.
void TweenTest::OnClickStart() {
    if (!spaceship) return;
    Transform* ship = spaceship->transform();
    ShortcutExtensions::TweenLocalMove(ship, kSeconds, fromPos, toPos)
        ->SetEasyType(easeType)
        ->OnComplete(TweenCallback(this, "TweenTest.start", [] { Debug::Log("OnComplete!"); }), true);
    ShortcutExtensions::TweenScaleX(ship, kSeconds, 2, 1)->SetEasyType(kScaleXEase);
    ShortcutExtensions::TweenScaleY(ship, kSeconds, 2, 1)->SetEasyType(kScaleYEase);
}

// Runs two value tweens on the sprite's object, one for scale and one for colour. They share a
// target and are told apart by their TweenClassType, customValue and customValue2.
void TweenTest::OnClickCustom() {
    if (!spaceRender) return;
    GameObject* target = spaceRender->gameObject();
    // Captured by value, since the setter runs after this method has returned and a reference to a
    // local would dangle. It is tested before each write.
    Ptr<Transform> node(target->transform());
    KeshTweenPro::To(
        target, kSeconds, Vector3(0, 0, 0), Vector3(1, 1, 1),
        [node](Vector3 v) {
            if (node) node->SetLocalScale(v);
        },
        TweenClassType::customValue)
        ->SetEasyType(kCustomScaleEase);
    // A local copy lets the lambda hold the sprite itself; naming the member there would capture
    // this and read whatever the field holds later.
    Ptr<SpriteRenderer> sprite = spaceRender;
    KeshTweenPro::To(
        target, kSeconds, Color::white(), CustomColour,
        [sprite](Color c) {
            if (sprite) sprite->color = c;
        },
        TweenClassType::customValue2)
        ->SetEasyType(kCustomColourEase);
}

// Hands over the current local position along with the parameters, so the shake is based on where
// the object stands at the click, not on a stored rest position. The rotation and scale shakes and
// the three punches work the same way with their own property.
void TweenTest::OnClickShakePosition() {
    if (!spaceship3) return;
    const ShakeParam& p = shakePosPara;
    ShortcutExtensions::TweenShakePosition(spaceship3.get(), p.duration, spaceship3->localPosition(), p.strength, p.vibrato, p.randomness,
                                           false, true);
}

void TweenTest::OnClickShakeRotation() {
    if (!spaceship3) return;
    const ShakeParam& p = shakeRotPara;
    ShortcutExtensions::TweenShakeRotation(spaceship3.get(), p.duration, spaceship3->localEulerAngles(), p.strength, p.vibrato,
                                           p.randomness, true);
}

void TweenTest::OnClickShakeScale() {
    if (!spaceship3) return;
    const ShakeParam& p = shakeScalePara;
    ShortcutExtensions::TweenShakeScale(spaceship3.get(), p.duration, spaceship3->localScale(), p.strength, p.vibrato, p.randomness, false,
                                        true);
}

void TweenTest::OnClickPunchPosition() {
    if (!spaceship3) return;
    const PunchParam& p = punchPosParam;
    // The reference p is enough here because its fields are read while the call is being made.
    ShortcutExtensions::TweenPunchPosition(spaceship3.get(), p.duration, spaceship3->localPosition(), p.direction, p.vibrato, p.elasticity,
                                           false);
}

void TweenTest::OnClickPunchRotation() {
    if (!spaceship3) return;
    const PunchParam& p = punchRotParam;
    ShortcutExtensions::TweenPunchRotation(spaceship3.get(), p.duration, spaceship3->localEulerAngles(), p.direction, p.vibrato,
                                           p.elasticity);
}

void TweenTest::OnClickPunchScale() {
    if (!spaceship3) return;
    const PunchParam& p = punchScaleParam;
    ShortcutExtensions::TweenPunchScale(spaceship3.get(), p.duration, spaceship3->localScale(), p.direction, p.vibrato, p.elasticity);
}

void TweenTest::OnClickBezierPosition() {
    const BezierParam& p = bezierPosParam;
    // Every pointer dereferenced below is covered by this one test.
    if (!p.IsComplete()) return;
    // Passes world positions, so the anchors may sit under different parents.
    ShortcutExtensions::TweenBezierPosition(p.target.get(), p.duration, p.startAnchor->position(), p.middle1Anchor->position(),
                                            p.middle2Anchor->position(), p.endAnchor->position())
        ->SetEasyType(p.easeMethod);
}

// Reads each anchor relative to its own parent. An anchor at local (1, 0, 0) under an unrotated,
// unscaled parent at (5, 0, 0) gives (1, 0, 0) here but (6, 0, 0) in the world version. The path
// therefore follows the visible anchors only if they share the target's parent space.
void TweenTest::OnClickBezierLocalPosition() {
    const BezierParam& p = bezierLocalPosParam;
    if (!p.IsComplete()) return;
    ShortcutExtensions::TweenBezierLocalPosition(p.target.get(), p.duration, p.startAnchor->localPosition(),
                                                 p.middle1Anchor->localPosition(), p.middle2Anchor->localPosition(),
                                                 p.endAnchor->localPosition())
        ->SetEasyType(p.easeMethod);
}

}  // namespace kesh

KESH_TYPE_NAMED(kesh::TweenTest::ShakeParam, "TweenTest.ShakeParam") {
    using P = kesh::TweenTest::ShakeParam;
    KESH_FIELDS(P, strength, duration, vibrato, randomness);
}

KESH_TYPE_NAMED(kesh::TweenTest::PunchParam, "TweenTest.PunchParam") {
    using P = kesh::TweenTest::PunchParam;
    KESH_FIELDS(P, direction, duration, vibrato, elasticity);
}

KESH_TYPE_NAMED(kesh::TweenTest::BezierParam, "TweenTest.BezierParam") {
    using P = kesh::TweenTest::BezierParam;
    KESH_FIELDS(P, target, startAnchor, middle1Anchor, middle2Anchor, endAnchor, duration, easeMethod);
}

KESH_TYPE(kesh::TweenTest) {
    using T = kesh::TweenTest;
    // CustomColour is left out because it is a constant of the class, not a value each bench
    // holds.
    KESH_FIELDS(T, startButton, customButton, shakeButton_pos, shakeButton_rot, shakeButton_scale, punchButton_pos, punchButton_rot,
                punchButton_scale, bezierButton_position, bezierButton_localPosition, spaceship, spaceRender, easeType, fromPos, toPos,
                spaceship3, shakePosPara, shakeRotPara, shakeScalePara, punchPosParam, punchRotParam, punchScaleParam, bezierPosParam,
                bezierLocalPosParam);
    // The names are plain strings: the compiler checks the method pointer but not the text, so a
    // renamed handler needs its string changed by hand.
    t.Method("OnClickStart", &T::OnClickStart);
    t.Method("OnClickCustom", &T::OnClickCustom);
    t.Method("OnClickShakePosition", &T::OnClickShakePosition);
    t.Method("OnClickShakeRotation", &T::OnClickShakeRotation);
    t.Method("OnClickShakeScale", &T::OnClickShakeScale);
    t.Method("OnClickPunchPosition", &T::OnClickPunchPosition);
    t.Method("OnClickPunchRotation", &T::OnClickPunchRotation);
    t.Method("OnClickPunchScale", &T::OnClickPunchScale);
    t.Method("OnClickBezierPosition", &T::OnClickBezierPosition);
    t.Method("OnClickBezierLocalPosition", &T::OnClickBezierLocalPosition);
}

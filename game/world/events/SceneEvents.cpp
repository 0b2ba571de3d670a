/*
 * Carries out the scene events: playing and posing skeleton animations, tweening transforms,
 * colours and shader floats, stepping switches, toggling objects and opening windows. A kind does
 * its work in EventAction or in an override of MoveTrans, SetTrans or ChangeSwitch. Targets are
 * checked at the time of firing, and an unset one makes that step do nothing or log a message. The
 * type entries at the end register fields and methods by name, so a renamed member must be changed
 * there too.
 */
#include "game/world/events/SceneEvents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/components/TweenAlpha.h"
#include "framework/tween/components/TweenColor.h"
#include "framework/tween/components/TweenField.h"
#include "framework/tween/components/TweenPosition.h"
#include "framework/tween/components/TweenRotation.h"
#include "framework/tween/components/TweenScale.h"

namespace kesh {

namespace {

std::string OwnerName(const Component* c) { return c->gameObject() ? c->gameObject()->name : std::string(); }

// A track with no entry, or an entry with no animation, counts as not playing the name.
bool Plays(skeleton::TrackEntry* entry, const std::string& name) { return entry && entry->animation && entry->animation->name == name; }

}  // namespace

// An assigned body is kept; the lookup on this object is only a fallback.
void AddForceEvent::Start() {
    if (!rigid) rigid = GetComponent<Rigidbody2D>();
}

void AddForceEvent::EventAction() {
    if (rigid) rigid->AddForce(force, ForceMode2D::Impulse);
}

// Play is kept apart from the readiness check so that RandomAnimEvent can choose animName between
// the two.
void AnimEvent::StartToPlayAnimation() {
    if (spineData.GetSpineReady(this)) Play();
}

void AnimEvent::Play() {
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    // An empty animName means clearing the track, so no animation is looked up under an empty
    // name.
    if (animName.empty()) {
        state->SetEmptyAnimation(trackLine, 0);
        return;
    }
    // With isPlayReset off, firing again during the same animation lets it run on; with it on, the
    // animation starts over.
    if (!isPlayReset && Plays(state->GetCurrent(trackLine), animName)) return;
    state->SetAnimation(trackLine, animName, loop);
}

void RandomAnimEvent::StartToPlayAnimation() {
    if (!spineData.GetSpineReady(this)) return;
    // The pick overwrites animName, which is what Play reads. An empty list leaves the assigned
    // animName to play.
    if (!animNames.empty()) animName = animNames[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(animNames.size())))];
    Play();
}

void AnimSliderEvent::SetAnimTime() {
    if (!spineData.GetSpineReady(this)) return;
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    int workTrack = 0;
    // A basic animation takes track 0 and moves the posed one to track 1, layered above it.
    // Without one, the posed animation uses track 0 itself.
    if (!animBasicName.empty()) {
        // Set only when it is not already there, so that repeated slider changes do not restart
        // the basic animation.
        if (!Plays(state->GetCurrent(0), animBasicName)) state->SetAnimation(0, animBasicName, loop);
        workTrack = 1;
    }
    skeleton::TrackEntry* entry = state->GetCurrent(workTrack);
    // The existing entry is reused while the slider moves; only its time changes below.
    if (!Plays(entry, animName)) entry = state->SetAnimation(workTrack, animName, false);
    if (!entry) return;
    // A time scale of zero stops the entry from advancing, so the pose stays where the slider puts
    // it.
    entry->timeScale = 0;
    // Maps the value into the window between the two fractions. With animationEnd 2, startTime
    // 0.25, stopTime 0.75 and value 0.5, the time is 2 * (0.25 + 0.5 * 0.5) = 1.
    entry->trackTime = entry->animationEnd * (startTime + value * (stopTime - startTime));
}

// Until the skeleton is ready, or with no names, neither the index nor the switch changes and
// listeners are not called.
void AnimSwitchEvent::ChangeSwitch() {
    if (!spineData.GetSpineReady(this) || animNames.empty()) return;
    int count = static_cast<int>(animNames.size());
    // Steps forward with wrap-around; the second modulo keeps a negative starting index in range.
    // With three names, 2 goes to 0, and -2 gives (-1 + 3) % 3 = 2.
    currentAnimIndex = ((currentAnimIndex + 1) % count + count) % count;
    const std::string& name = animNames[static_cast<size_t>(currentAnimIndex)];
    // An empty name still counts as a step: the index moves on while the current animation stays.
    if (skeleton::AnimationState* state = spineData.State(); state && !name.empty()) state->SetAnimation(trackLine, name, loop);
    // Stored before the callback, so listeners that read switchOn see the new state.
    switchOn = currentAnimIndex == correctAnimIndex;
    onSwitchChange.Invoke(switchOn);
}

void ColorMoveEvent::MoveTrans() {
    if (!trans) return;
    GameObject* target = trans->gameObject();
    if (isOnlyA) {
        TweenAlpha* tween = TweenAlpha::Begin(target, totalTime, tarColor.a);
        // Without fromSelf the tween starts at initColor. SetValue also applies it at once, so the
        // object does not wait for the tween's next step to show it.
        if (tween && !fromSelf) {
            tween->from = initColor.a;
            tween->SetValue(initColor.a);
        }
        return;
    }
    TweenColor* tween = TweenColor::Begin(target, totalTime, tarColor);
    if (tween && !fromSelf) {
        tween->from = initColor;
        tween->SetValue(initColor);
    }
}

void ColorSwitchEvent::ChangeSwitch() {
    // The base call comes first because the slot colour below is chosen from switchOn. It also
    // runs when there is no skeleton to colour.
    SwitchEvent::ChangeSwitch();
    if (!skeleton || !skeleton->skeleton()) return;
    if (skeleton::Slot* slot = skeleton->skeleton()->FindSlot(slotName)) slot->color = switchOn ? onColor : offColor;
}

void ComponentEvent::EventAction() {
    // The cast skips an unset component and one that has no enabled flag.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(!behaviour->enabled());
}

void ComponentControllEvent::EventAction() {
    // Sets the flag where ComponentEvent flips it, so firing twice gives the same result as firing
    // once.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(isEnable);
}

void EventsEvent::EventAction() {
    // Handles are collected before anything fires, because an event may destroy or add components
    // on this object. One destroyed along the way is skipped by the null test. This event leaves
    // itself out, or it would fire itself without end.
    std::vector<Ptr<EventAbstract>> others;
    for (EventAbstract* e : gameObject()->GetComponents<EventAbstract>())
        if (e != this) others.emplace_back(e);
    for (const auto& e : others)
        if (e) e->EventOn();
}

void LayerChangeEvent::ChangeOrderSort(const std::string& layer, int order) {
    // The sprite and the skeleton are handled independently, so either may be unset.
    if (sprite) {
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
    }
    if (anim) {
        if (auto* renderer = anim->GetComponent<Renderer>()) {
            renderer->sortingLayerName = layer;
            renderer->sortingOrder = order;
        }
    }
}

void MultiEvent::EventAction() {
    // Iterates over a copy, since a fired event may change the list and invalidate the loop.
    auto snapshot = events;
    for (const auto& e : snapshot)
        if (e) e->EventOn();
}

void ObjectEvent::EventAction() {
    if (go) go->SetActive(!go->activeSelf());
}

void ObjectControllEvent::EventAction() {
    if (go) go->SetActive(active);
}

void PosMoveEvent::MoveTrans() {
    if (!trans) return;
    // A set transform takes precedence over the fixed vector. The worldSpace flag must govern
    // reading, placing and tweening alike, or the two ends would be in different spaces.
    Vector3 start = initTrans ? (worldSpace ? initTrans->position() : initTrans->localPosition()) : initPos;
    // Read before the object is placed. If tarTrans is the moved object itself, or a child of it
    // in world space, placing first would shift the target.
    Vector3 target = tarTrans ? (worldSpace ? tarTrans->position() : tarTrans->localPosition()) : tarPos;
    if (worldSpace)
        trans->SetPosition(start);
    else
        trans->SetLocalPosition(start);
    TweenPosition::Begin(trans->gameObject(), totalTime, target, worldSpace);
}

void PosSliderEvent::SetTrans() {
    // Lerped fills v and reports whether there is a value to write; on false the transform is left
    // alone. The rotation and scale sliders follow the same pattern.
    if (Vector3 v; Lerped(v)) trans->SetLocalPosition(v);
}

void RotateMoveEvent::MoveTrans() {
    if (!trans) return;
    // For this kind initPos and tarPos hold Euler angles, used when the matching transform is
    // unset. Rotations are read and set in local space.
    trans->SetLocalRotation(initTrans ? initTrans->localRotation() : Quaternion::Euler(initPos));
    TweenRotation::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localRotation() : Quaternion::Euler(tarPos));
}

void RotateSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalEulerAngles(v);
}

void RotationChangeEvent::Awake() {
    // With no target assigned, the event turns its own object.
    if (!go) go = gameObject();
}

void RotationChangeEvent::EventAction() {
    if (go) go->transform()->SetEulerAngles(rotate);
}

void ScaleMoveEvent::MoveTrans() {
    if (!trans) return;
    // Here initPos and tarPos hold scales, again only as fallbacks for the transforms.
    trans->SetLocalScale(initTrans ? initTrans->localScale() : initPos);
    TweenScale::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localScale() : tarPos);
}

void ScaleSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalScale(v);
}

void ShaderFloatMoveEvent::Awake() {
    if (!go) go = gameObject();
}

// The object only hosts the tween; the values go to the materials. The step copies the material
// list and the name when fired, so later edits to those fields do not affect a running tween.
void ShaderFloatMoveEvent::EventAction() {
    if (!go) return;
    // The step writes through handles of its own, so a material unloaded mid-tween is skipped.
    auto step = [materials = material, name = valueName](float v) {
        for (const auto& m : materials)
            if (m) m->SetFloat(name, v);
    };
    TweenField::Begin(go.get(), totalTime, to, step, from);
}

void SliderValueEvent::Start() {
    if (!slider) slider = GetComponent<Slider>();
}

void SliderValueEvent::EventAction() {
    if (!slider) {
        Debug::Log(OwnerName(this) + "没有找到Slider", this);
        return;
    }
    slider->SetValue(value);
}

void SpineSkinEvent::EventAction() {
    // One of the two skeletons is enough; the message is logged only when both are unset.
    if (!skeleton && !graphic) {
        Debug::Log(OwnerName(this) + " (" + GetType().name + "): no skeleton animation or skeleton graphic was added", this);
        return;
    }
    if (skeleton && skeleton->skeleton()) {
        skeleton->skeleton()->SetSkin(skeletonSkinName);
        skeleton::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        // Slots return to the setup pose only when track 0 is empty or its animation has no
        // length. Otherwise the reset would disturb the slots of the animation now playing. The UI
        // skeleton below is reset on each firing.
        if (!entry || entry->animationEnd == 0) skeleton->skeleton()->SetSlotsToSetupPose();
    }
    if (graphic && graphic->skeleton()) {
        graphic->skeleton()->SetSkin(graphicSkinName);
        graphic->skeleton()->SetSlotsToSetupPose();
    }
}

void SpriteChangeEvent::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

void SpriteChangeEvent::ChangeSwitch() {
    // An empty list has nothing to step through.
    if (sprites.empty()) return;
    int count = static_cast<int>(sprites.size());
    // Wraps like AnimSwitchEvent: with two sprites, index 1 goes to (2 % 2 + 2) % 2 = 0.
    currentIndex = ((currentIndex + 1) % count + count) % count;
    // Without a renderer the index and the switch state still advance, and listeners are still
    // told.
    if (render) render->sprite = sprites[static_cast<size_t>(currentIndex)].sprite;
    switchOn = currentIndex == correctIndex;
    onSwitchChange.Invoke(switchOn);
}

void TransIndexEvent::EventAction() {
    if (!trans) return;
    // The index field matters only for TransType::index.
    switch (type) {
        case TransType::first:
            trans->SetAsFirstSibling();
            break;
        case TransType::last:
            trans->SetAsLastSibling();
            break;
        case TransType::index:
            trans->SetSiblingIndex(static_cast<int>(index));
            break;
    }
}

void WindowOpenEvent::EventAction() {
    ScreenName screen = GUIControlQuickCode::ToScreenName(windowName);
    // An unknown name stops here, before any window is asked to open.
    if (screen == ScreenName::None) {
        Debug::LogError(OwnerName(this) + ": \"" + windowName + "\" names no window", this);
        return;
    }
    // Must come before the lookup below, which expects the window to be open and tolerates a null
    // result.
    GUIControl::OpenWindow(screen);
    // A form window grows out of its opener; plain windows have no such step.
    if (KeshWindow* window = GUIControl::GetWindow(screen); window && window->GetType().FindMethod("OpenWindowForm"))
        InvokeMethod(*window, "OpenWindowForm");
}

}  // namespace kesh

KESH_TYPE(kesh::ActionEvent) {
    KESH_FIELDS(kesh::ActionEvent, action);
    t.Method("ActionEventOn", &kesh::ActionEvent::ActionEventOn);
}
KESH_TYPE(kesh::AddForceEvent) { KESH_FIELDS(kesh::AddForceEvent, rigid, force); }
KESH_TYPE(kesh::AnimEvent) {
    KESH_FIELDS(kesh::AnimEvent, isPlayReset, spineData, animName, trackLine, loop);
    // The pointer is to a virtual method, so calling it by name on a RandomAnimEvent runs that
    // class's override.
    t.Method("StartToPlayAnimation", &kesh::AnimEvent::StartToPlayAnimation);
}
KESH_TYPE(kesh::RandomAnimEvent) { KESH_FIELDS(kesh::RandomAnimEvent, animNames); }
KESH_TYPE(kesh::AnimSliderEvent) {
    KESH_FIELDS(kesh::AnimSliderEvent, spineData, startTime, stopTime, animName, animBasicName, trackLine, loop);
    t.Method("SetAnimTime", &kesh::AnimSliderEvent::SetAnimTime);
}
KESH_TYPE(kesh::AnimSwitchEvent) {
    KESH_FIELDS(kesh::AnimSwitchEvent, spineData, animNames, currentAnimIndex, correctAnimIndex, loop, trackLine);
}
KESH_TYPE(kesh::SpriteData) { KESH_FIELDS(kesh::SpriteData, sprite, str); }
KESH_TYPE(kesh::ChangeSpriteEvent) { KESH_FIELDS(kesh::ChangeSpriteEvent, datas, render); }
KESH_TYPE(kesh::ColorMoveEvent) { KESH_FIELDS(kesh::ColorMoveEvent, isOnlyA, includeChild, fromSelf, initColor, tarColor); }
KESH_TYPE(kesh::ColorSwitchEvent) { KESH_FIELDS(kesh::ColorSwitchEvent, skeleton, slotName, offColor, onColor); }
KESH_TYPE(kesh::ComponentEvent) { KESH_FIELDS(kesh::ComponentEvent, go, componentName, component); }
KESH_TYPE(kesh::ComponentControllEvent) { KESH_FIELDS(kesh::ComponentControllEvent, isEnable); }
KESH_TYPE(kesh::EventsEvent) {}
// The handler is a std::function set from code, so it has no field entry.
KESH_TYPE(kesh::HandlerEvent) {}
KESH_TYPE(kesh::LayerChangeEvent) { KESH_FIELDS(kesh::LayerChangeEvent, sprite, anim, layerName, layerOrder); }
KESH_TYPE(kesh::MultiEvent) { KESH_FIELDS(kesh::MultiEvent, events); }
KESH_TYPE(kesh::ObjectEvent) { KESH_FIELDS(kesh::ObjectEvent, go); }
KESH_TYPE(kesh::ObjectControllEvent) { KESH_FIELDS(kesh::ObjectControllEvent, active); }
KESH_TYPE(kesh::PosMoveEvent) { KESH_FIELDS(kesh::PosMoveEvent, worldSpace); }
KESH_TYPE(kesh::PosSliderEvent) {}
KESH_TYPE(kesh::RotateMoveEvent) { KESH_FIELDS(kesh::RotateMoveEvent, isQuaternion); }
KESH_TYPE(kesh::RotateSliderEvent) {}
KESH_TYPE(kesh::RotationChangeEvent) { KESH_FIELDS(kesh::RotationChangeEvent, rotate, go); }
KESH_TYPE(kesh::ScaleMoveEvent) {}
KESH_TYPE(kesh::ScaleSliderEvent) {}
KESH_TYPE(kesh::ShaderFloatMoveEvent) { KESH_FIELDS(kesh::ShaderFloatMoveEvent, go, totalTime, material, valueName, from, to); }
KESH_TYPE(kesh::SliderValueEvent) { KESH_FIELDS(kesh::SliderValueEvent, slider); }
KESH_TYPE(kesh::SpineSkinEvent) { KESH_FIELDS(kesh::SpineSkinEvent, skeleton, skeletonSkinName, graphic, graphicSkinName); }
KESH_TYPE(kesh::SpriteInfo) { KESH_FIELDS(kesh::SpriteInfo, sprite, str); }
KESH_TYPE(kesh::SpriteChangeEvent) { KESH_FIELDS(kesh::SpriteChangeEvent, render, sprites, currentIndex, correctIndex); }
KESH_TYPE(kesh::TransIndexEvent) { KESH_FIELDS(kesh::TransIndexEvent, type, trans, index); }
KESH_TYPE(kesh::WindowOpenEvent) { KESH_FIELDS(kesh::WindowOpenEvent, windowName); }

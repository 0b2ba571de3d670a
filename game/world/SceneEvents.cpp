/*
 * Carries out what scene objects do when an event fires: play skeleton animations, start tweens,
 * toggle objects and components, step through sprites, change skins or open windows. The work sits
 * in hooks such as EventAction, MoveTrans, SetTrans and ChangeSwitch, which read fields set on the
 * component. Start and Awake fill some unset references from the component's own object, so they
 * have to run before the hook. The switch events wrap an index around a list and report whether it
 * rests on the correct entry. The blocks at the end register fields and methods under string
 * names.
 */
#include "game/world/SceneEvents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/TweenAlpha.h"
#include "framework/tween/TweenColor.h"
#include "framework/tween/TweenField.h"
#include "framework/tween/TweenPosition.h"
#include "framework/tween/TweenRotation.h"
#include "framework/tween/TweenScale.h"

namespace kesh {

namespace {

// Gives an empty string when the component has no object, so log messages can be built without a
// null check.
std::string OwnerName(const Component* c) { return c->gameObject() ? c->gameObject()->name : std::string(); }

// An empty track (null entry) or an entry without an animation counts as not playing; otherwise
// the names decide.
bool Plays(skeleton::TrackEntry* entry, const std::string& name) { return entry && entry->animation && entry->animation->name == name; }

}  // namespace

// A body assigned beforehand wins; the lookup only fills an empty reference.
void AddForceEvent::Start() {
    if (!rigid) rigid = GetComponent<Rigidbody2D>();
}

void AddForceEvent::EventAction() {
    if (rigid) rigid->AddForce(force, ForceMode2D::Impulse);
}

// A call made before the skeleton is ready does not reach Play, and nothing here repeats it later.
void AnimEvent::StartToPlayAnimation() {
    if (spineData.GetSpineReady(this)) Play();
}

// Has three outcomes: an empty animName clears the track, an animation already current on the
// track is left running, and anything else is started anew. With "walk" current and isPlayReset
// false, a second call returns early and "walk" keeps its time; with isPlayReset true it starts
// again.
void AnimEvent::Play() {
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    if (animName.empty()) {
        state->SetEmptyAnimation(trackLine, 0);
        return;
    }
    if (!isPlayReset && Plays(state->GetCurrent(trackLine), animName)) return;
    state->SetAnimation(trackLine, animName, loop);
}

// Stores its pick in animName, which Play then reads, so the last pick stays there. With no names
// to pick from, animName is played as it stands. A pick equal to the current animation does not
// restart it unless isPlayReset is set.
void RandomAnimEvent::StartToPlayAnimation() {
    if (!spineData.GetSpineReady(this)) return;
    // The index relies on Range leaving out its upper bound: for three names, Range(0, 3) has to
    // give 0, 1 or 2.
    if (!animNames.empty()) animName = animNames[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(animNames.size())))];
    Play();
}

// Uses an animation as a pose that the slider scrubs through. With a basic animation set, that one
// plays on track 0 and the scrubbed one lies over it on track 1; without it, the scrubbed one
// takes track 0.
void AnimSliderEvent::SetAnimTime() {
    if (!spineData.GetSpineReady(this)) return;
    skeleton::AnimationState* state = spineData.State();
    if (!state) return;
    int workTrack = 0;
    if (!animBasicName.empty()) {
        // Without the name check, every slider change would restart the basic animation from its
        // beginning.
        if (!Plays(state->GetCurrent(0), animBasicName)) state->SetAnimation(0, animBasicName, loop);
        workTrack = 1;
    }
    skeleton::TrackEntry* entry = state->GetCurrent(workTrack);
    if (!Plays(entry, animName)) entry = state->SetAnimation(workTrack, animName, false);
    if (!entry) return;
    // A time scale of 0 keeps the entry from advancing by itself, so the slider value alone
    // decides the frame. It is set on each call because SetAnimation may just have made a new
    // entry.
    entry->timeScale = 0;
    // startTime and stopTime are fractions of the animation's end time. With animationEnd 2,
    // startTime 0.25, stopTime 0.75 and value 0.5, the track time is 2 * (0.25 + 0.5 * 0.5) = 1.
    entry->trackTime = entry->animationEnd * (startTime + value * (stopTime - startTime));
}

// Steps to the next animation, plays it and tells the listeners whether it is the correct one. The
// listeners are called on every step, even when switchOn keeps its value.
void AnimSwitchEvent::ChangeSwitch() {
    if (!spineData.GetSpineReady(this) || animNames.empty()) return;
    int count = static_cast<int>(animNames.size());
    // Adding count before the second remainder keeps a negative index in range. With three names,
    // 2 goes to 0, and -5 gives -4 % 3 = -1, then 2.
    currentAnimIndex = ((currentAnimIndex + 1) % count + count) % count;
    const std::string& name = animNames[static_cast<size_t>(currentAnimIndex)];
    // An empty name leaves the track as it is, but the step still counts and is still reported.
    if (skeleton::AnimationState* state = spineData.State(); state && !name.empty()) state->SetAnimation(trackLine, name, loop);
    switchOn = currentAnimIndex == correctAnimIndex;
    onSwitchChange.Invoke(switchOn);
}

// Fades either the alpha alone or the whole colour to tarColor over totalTime.
void ColorMoveEvent::MoveTrans() {
    if (!trans) return;
    GameObject* target = trans->gameObject();
    if (isOnlyA) {
        TweenAlpha* tween = TweenAlpha::Begin(target, totalTime, tarColor.a);
        // Begin is given only the end value, so a start other than the tween's own has to be
        // written afterwards. SetValue also applies it at once, so the object shows the start
        // colour from the moment of the call.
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
    // The base has to run first, because the slot colour below is chosen by the switchOn it leaves
    // behind.
    SwitchEvent::ChangeSwitch();
    if (!skeleton || !skeleton->skeleton()) return;
    if (skeleton::Slot* slot = skeleton->skeleton()->FindSlot(slotName)) slot->color = switchOn ? onColor : offColor;
}

void ComponentEvent::EventAction() {
    // Only a Behaviour has an enabled flag; the cast gives null for other components and for an
    // empty reference, and both are ignored.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(!behaviour->enabled());
}

// Sets a fixed state, so firing twice has the same result as firing once, unlike the toggle in
// ComponentEvent.
void ComponentControllEvent::EventAction() {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(isEnable);
}

// Fires the other events on the same object. This one is left out, as it would otherwise set
// itself off again.
void EventsEvent::EventAction() {
    // Handles are gathered before the first event fires, so one destroyed by an earlier event
    // reads as null in the second loop and is skipped.
    std::vector<Ptr<EventAbstract>> others;
    for (EventAbstract* e : gameObject()->GetComponents<EventAbstract>())
        if (e != this) others.emplace_back(e);
    for (const auto& e : others)
        if (e) e->EventOn();
}

// Moves the sprite, the skeleton animation's renderer, or both to the same layer and order. Either
// target may be unset.
void LayerChangeEvent::ChangeOrderSort(const std::string& layer, int order) {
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
    // A fired event may change the list; walking a copy keeps the loop's iterators valid.
    auto snapshot = events;
    for (const auto& e : snapshot)
        if (e) e->EventOn();
}

void ObjectEvent::EventAction() {
    // Flips the object's own flag, so a second firing restores the first state.
    if (go) go->SetActive(!go->activeSelf());
}

void ObjectControllEvent::EventAction() {
    if (go) go->SetActive(active);
}

// Puts the object at the start and tweens it to the target. A start or target transform wins over
// the matching vector, and its position is read when the event fires.
void PosMoveEvent::MoveTrans() {
    if (!trans) return;
    // The start, the target and the tween have to use the same space, so initPos and tarPos are
    // world or local coordinates according to worldSpace.
    Vector3 start = initTrans ? (worldSpace ? initTrans->position() : initTrans->localPosition()) : initPos;
    Vector3 target = tarTrans ? (worldSpace ? tarTrans->position() : tarTrans->localPosition()) : tarPos;
    if (worldSpace)
        trans->SetPosition(start);
    else
        trans->SetLocalPosition(start);
    // Begin receives no start, which is why the object is placed there first.
    TweenPosition::Begin(trans->gameObject(), totalTime, target, worldSpace);
}

void PosSliderEvent::SetTrans() {
    // When Lerped returns false there is no value to apply, and the transform keeps its position.
    if (Vector3 v; Lerped(v)) trans->SetLocalPosition(v);
}

// Works in local space. The vectors are taken as Euler angles and are used only where no transform
// is given.
void RotateMoveEvent::MoveTrans() {
    if (!trans) return;
    trans->SetLocalRotation(initTrans ? initTrans->localRotation() : Quaternion::Euler(initPos));
    TweenRotation::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localRotation() : Quaternion::Euler(tarPos));
}

void RotateSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalEulerAngles(v);
}

void RotationChangeEvent::Awake() {
    if (!go) go = gameObject();
}

void RotationChangeEvent::EventAction() {
    // Sets an absolute angle rather than adding one, so repeated firings leave the same rotation.
    if (go) go->transform()->SetEulerAngles(rotate);
}

// Here initPos and tarPos hold scales, not positions.
void ScaleMoveEvent::MoveTrans() {
    if (!trans) return;
    trans->SetLocalScale(initTrans ? initTrans->localScale() : initPos);
    TweenScale::Begin(trans->gameObject(), totalTime, tarTrans ? tarTrans->localScale() : tarPos);
}

void ScaleSliderEvent::SetTrans() {
    if (Vector3 v; Lerped(v)) trans->SetLocalScale(v);
}

void ShaderFloatMoveEvent::Awake() {
    if (!go) go = gameObject();
}

// Tweens one float on all the listed materials at once. The step keeps copies of the list and the
// name, so later changes to those fields do not reach a tween already running.
void ShaderFloatMoveEvent::EventAction() {
    if (!go) return;
    // The step writes through handles of its own, so a material unloaded mid-tween is skipped.
    auto step = [materials = material, name = valueName](float v) {
        for (const auto& m : materials)
            if (m) m->SetFloat(name, v);
    };
    // Both ends are handed over here, so no start value has to be written beforehand as in the
    // transform tweens.
    TweenField::Begin(go.get(), totalTime, to, step, from);
}

void SliderValueEvent::Start() {
    if (!slider) slider = GetComponent<Slider>();
}

void SliderValueEvent::EventAction() {
    if (!slider) {
        // The text says that no Slider was found; it is logged when neither the assigned reference
        // nor the lookup in Start gave one.
        Debug::Log(OwnerName(this) + "没有找到Slider", this);
        return;
    }
    slider->SetValue(value);
}

// Changes the skin of a skeleton animation, a skeleton graphic or both, each with its own skin
// name. The message appears only when neither is assigned.
void SpineSkinEvent::EventAction() {
    if (!skeleton && !graphic) {
        Debug::Log(OwnerName(this) + " (" + GetType().name + "): no skeleton animation or skeleton graphic was added", this);
        return;
    }
    if (skeleton && skeleton->skeleton()) {
        skeleton->skeleton()->SetSkin(skeletonSkinName);
        skeleton::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        // The slots return to the setup pose only when track 0 is empty or its animation ends at
        // 0. Otherwise the pose of the current animation is left alone.
        if (!entry || entry->animationEnd == 0) skeleton->skeleton()->SetSlotsToSetupPose();
    }
    if (graphic && graphic->skeleton()) {
        graphic->skeleton()->SetSkin(graphicSkinName);
        // The graphic is reset every time, whatever it is playing.
        graphic->skeleton()->SetSlotsToSetupPose();
    }
}

void SpriteChangeEvent::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
}

// Steps to the next sprite and reports whether it is the correct one. Without a renderer nothing
// is drawn, yet the index still moves and the listeners are still called.
void SpriteChangeEvent::ChangeSwitch() {
    // An empty list has nothing to step through.
    if (sprites.empty()) return;
    int count = static_cast<int>(sprites.size());
    // With four sprites, 3 wraps to 0; a start of -1 makes the first step show sprite 0.
    currentIndex = ((currentIndex + 1) % count + count) % count;
    if (render) render->sprite = sprites[static_cast<size_t>(currentIndex)].sprite;
    switchOn = currentIndex == correctIndex;
    onSwitchChange.Invoke(switchOn);
}

// Reorders the transform among its siblings; index matters only for the type of the same name.
void TransIndexEvent::EventAction() {
    if (!trans) return;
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

// A name that maps to no screen is logged as an error and opens nothing.
void WindowOpenEvent::EventAction() {
    ScreenName screen = GUIControlQuickCode::ToScreenName(windowName);
    if (screen == ScreenName::None) {
        Debug::LogError(OwnerName(this) + ": \"" + windowName + "\" names no window", this);
        return;
    }
    // The window has to be opened before GetWindow is asked for it below, since the form step runs
    // on that instance.
    GUIControl::OpenWindow(screen);
    // A form window grows out of its opener; plain windows have no such step.
    if (KeshWindow* window = GUIControl::GetWindow(screen); window && window->GetType().FindMethod("OpenWindowForm"))
        InvokeMethod(*window, "OpenWindowForm");
}

}  // namespace kesh

// The strings are the names under which the type system knows the members, apart from their C++
// names. WindowOpenEvent finds a window's method by such a string, so a renamed string breaks
// lookups that use the old one.
KESH_TYPE(kesh::ActionEvent) {
    t.Field("action", &kesh::ActionEvent::action);
    t.Method("ActionEventOn", &kesh::ActionEvent::ActionEventOn);
}
KESH_TYPE(kesh::AddForceEvent) {
    t.Field("rigid", &kesh::AddForceEvent::rigid);
    t.Field("force", &kesh::AddForceEvent::force);
}
KESH_TYPE(kesh::AnimEvent) {
    t.Field("isPlayReset", &kesh::AnimEvent::isPlayReset);
    t.Field("spineData", &kesh::AnimEvent::spineData);
    t.Field("animName", &kesh::AnimEvent::animName);
    t.Field("trackLine", &kesh::AnimEvent::trackLine);
    t.Field("loop", &kesh::AnimEvent::loop);
    t.Method("StartToPlayAnimation", &kesh::AnimEvent::StartToPlayAnimation);
}
// Only the list is added here; the animName, trackLine and loop that Play uses are registered for
// AnimEvent.
KESH_TYPE(kesh::RandomAnimEvent) { t.Field("animNames", &kesh::RandomAnimEvent::animNames); }
KESH_TYPE(kesh::AnimSliderEvent) {
    t.Field("spineData", &kesh::AnimSliderEvent::spineData);
    t.Field("startTime", &kesh::AnimSliderEvent::startTime);
    t.Field("stopTime", &kesh::AnimSliderEvent::stopTime);
    t.Field("animName", &kesh::AnimSliderEvent::animName);
    t.Field("animBasicName", &kesh::AnimSliderEvent::animBasicName);
    t.Field("trackLine", &kesh::AnimSliderEvent::trackLine);
    t.Field("loop", &kesh::AnimSliderEvent::loop);
    t.Method("SetAnimTime", &kesh::AnimSliderEvent::SetAnimTime);
}
KESH_TYPE(kesh::AnimSwitchEvent) {
    t.Field("spineData", &kesh::AnimSwitchEvent::spineData);
    t.Field("animNames", &kesh::AnimSwitchEvent::animNames);
    // The index moves before anything plays, so with two or more names and a start of 0 the first
    // step plays the second name.
    t.Field("currentAnimIndex", &kesh::AnimSwitchEvent::currentAnimIndex);
    t.Field("correctAnimIndex", &kesh::AnimSwitchEvent::correctAnimIndex);
    t.Field("loop", &kesh::AnimSwitchEvent::loop);
    t.Field("trackLine", &kesh::AnimSwitchEvent::trackLine);
}
KESH_TYPE(kesh::SpriteData) {
    t.Field("sprite", &kesh::SpriteData::sprite);
    t.Field("str", &kesh::SpriteData::str);
}
KESH_TYPE(kesh::ChangeSpriteEvent) {
    t.Field("datas", &kesh::ChangeSpriteEvent::datas);
    t.Field("render", &kesh::ChangeSpriteEvent::render);
}
KESH_TYPE(kesh::ColorMoveEvent) {
    t.Field("isOnlyA", &kesh::ColorMoveEvent::isOnlyA);
    t.Field("includeChild", &kesh::ColorMoveEvent::includeChild);
    t.Field("fromSelf", &kesh::ColorMoveEvent::fromSelf);
    t.Field("initColor", &kesh::ColorMoveEvent::initColor);
    t.Field("tarColor", &kesh::ColorMoveEvent::tarColor);
}
KESH_TYPE(kesh::ColorSwitchEvent) {
    t.Field("skeleton", &kesh::ColorSwitchEvent::skeleton);
    t.Field("slotName", &kesh::ColorSwitchEvent::slotName);
    t.Field("offColor", &kesh::ColorSwitchEvent::offColor);
    t.Field("onColor", &kesh::ColorSwitchEvent::onColor);
}
KESH_TYPE(kesh::ComponentEvent) {
    t.Field("go", &kesh::ComponentEvent::go);
    t.Field("componentName", &kesh::ComponentEvent::componentName);
    t.Field("component", &kesh::ComponentEvent::component);
}
KESH_TYPE(kesh::ComponentControllEvent) { t.Field("isEnable", &kesh::ComponentControllEvent::isEnable); }
KESH_TYPE(kesh::EventsEvent) {}
KESH_TYPE(kesh::HandlerEvent) {}
KESH_TYPE(kesh::LayerChangeEvent) {
    t.Field("sprite", &kesh::LayerChangeEvent::sprite);
    t.Field("anim", &kesh::LayerChangeEvent::anim);
    t.Field("layerName", &kesh::LayerChangeEvent::layerName);
    t.Field("layerOrder", &kesh::LayerChangeEvent::layerOrder);
}
KESH_TYPE(kesh::MultiEvent) { t.Field("events", &kesh::MultiEvent::events); }
KESH_TYPE(kesh::ObjectEvent) { t.Field("go", &kesh::ObjectEvent::go); }
KESH_TYPE(kesh::ObjectControllEvent) { t.Field("active", &kesh::ObjectControllEvent::active); }
KESH_TYPE(kesh::PosMoveEvent) { t.Field("worldSpace", &kesh::PosMoveEvent::worldSpace); }
KESH_TYPE(kesh::PosSliderEvent) {}
KESH_TYPE(kesh::RotateMoveEvent) { t.Field("isQuaternion", &kesh::RotateMoveEvent::isQuaternion); }
KESH_TYPE(kesh::RotateSliderEvent) {}
KESH_TYPE(kesh::RotationChangeEvent) {
    t.Field("rotate", &kesh::RotationChangeEvent::rotate);
    t.Field("go", &kesh::RotationChangeEvent::go);
}
KESH_TYPE(kesh::ScaleMoveEvent) {}
KESH_TYPE(kesh::ScaleSliderEvent) {}
KESH_TYPE(kesh::ShaderFloatMoveEvent) {
    t.Field("go", &kesh::ShaderFloatMoveEvent::go);
    t.Field("totalTime", &kesh::ShaderFloatMoveEvent::totalTime);
    t.Field("material", &kesh::ShaderFloatMoveEvent::material);
    t.Field("valueName", &kesh::ShaderFloatMoveEvent::valueName);
    t.Field("from", &kesh::ShaderFloatMoveEvent::from);
    t.Field("to", &kesh::ShaderFloatMoveEvent::to);
}
KESH_TYPE(kesh::SliderValueEvent) { t.Field("slider", &kesh::SliderValueEvent::slider); }
KESH_TYPE(kesh::SpineSkinEvent) {
    t.Field("skeleton", &kesh::SpineSkinEvent::skeleton);
    t.Field("skeletonSkinName", &kesh::SpineSkinEvent::skeletonSkinName);
    t.Field("graphic", &kesh::SpineSkinEvent::graphic);
    t.Field("graphicSkinName", &kesh::SpineSkinEvent::graphicSkinName);
}
KESH_TYPE(kesh::SpriteInfo) {
    t.Field("sprite", &kesh::SpriteInfo::sprite);
    t.Field("str", &kesh::SpriteInfo::str);
}
KESH_TYPE(kesh::SpriteChangeEvent) {
    t.Field("render", &kesh::SpriteChangeEvent::render);
    t.Field("sprites", &kesh::SpriteChangeEvent::sprites);
    t.Field("currentIndex", &kesh::SpriteChangeEvent::currentIndex);
    // currentIndex is wrapped to 0 up to size - 1, so a value outside that range never turns the
    // switch on.
    t.Field("correctIndex", &kesh::SpriteChangeEvent::correctIndex);
}
KESH_TYPE(kesh::TransIndexEvent) {
    t.Field("type", &kesh::TransIndexEvent::type);
    t.Field("trans", &kesh::TransIndexEvent::trans);
    t.Field("index", &kesh::TransIndexEvent::index);
}
KESH_TYPE(kesh::WindowOpenEvent) { t.Field("windowName", &kesh::WindowOpenEvent::windowName); }

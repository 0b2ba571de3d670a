/*
 * Gives UI objects small reactions to pointer, enable, language, story-mode and timer signals.
 * Most behaviours take a start signal, set the object to a known state and leave the rest to a
 * tween or to Invoke, which names its method by string. Those names match the methods registered
 * at the end, so a rename has to reach both places. DisplayGroup differs: it gathers its graphics
 * once on waking and afterwards fades the ones between the old and the new index. CaptionScroll
 * and CursorMgr move their targets themselves, one by frame time and the other by the deltas
 * passed in.
 */
#include "game/screens/SmallUIBehaviours.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"
#include "engine/ui/Text.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/tween/components/TweenField.h"
#include "framework/tween/components/TweenScale.h"

namespace kesh {

// ---- TouchScaleEffect ---------------------------------------------------------------------------

void TouchScaleEffect::ScaleTo(float scale) {
    // Half of fade_Time is spent on each change of scale: the default 0.1 gives 0.05 seconds up
    // and 0.05 back.
    if (Transform* target = TarTrans()) TweenScale::Begin(target->gameObject(), fade_Time / 2, Vector3{scale, scale, scale});
}

void TouchScaleEffect::OnPointerEnter(PointerEventData&) {
    // Controllability is tested for growing but not for shrinking, so an object that grew before
    // control was taken away can still return to 1.
    if (enableEnter && GameInputGate::Controllable()) ScaleTo(enterScale);
}

void TouchScaleEffect::OnPointerExit(PointerEventData&) {
    // Either flag is enough here: leaving while pressed has to undo the click scale even when
    // hover scaling is off.
    if (enableEnter || enableClick) ScaleTo(1);
}

void TouchScaleEffect::OnPointerDown(PointerEventData& eventData) {
    if (enableClick && GameInputGate::Controllable() && eventData.button == InputButton::Left) ScaleTo(clickScale);
}

void TouchScaleEffect::OnPointerUp(PointerEventData& eventData) {
    // Release goes to 1, not enterScale, even if the pointer is still over the object; the hover
    // scale comes back with the next enter.
    if (enableClick && eventData.button == InputButton::Left) ScaleTo(1);
}

// ---- UIClickScale -------------------------------------------------------------------------------

void UIClickScale::Start() { originScale = transform()->localScale(); }

// Both tweens aim at values derived from the stored originScale, not the current scale, so quick
// repeated presses do not add up: from 1 the target is 1.2 every time.
void UIClickScale::OnPointerDown(PointerEventData&) { tweenlib::DOScale(transform(), originScale * 1.2f, 0.2f); }

void UIClickScale::OnPointerUp(PointerEventData&) { tweenlib::DOScale(transform(), originScale, 0.2f); }

// ---- UIAutoShakeOnActive ------------------------------------------------------------------------

void UIAutoShakeOnActive::OnEnable() {
    // Starts the pulse from 1 even if an earlier enable was cut off halfway through a swing.
    transform()->SetLocalScale({1, 1, 1});
    if (auto* tween = tweenlib::DOScale(transform(), v, duration)) {
        tween->SetEase(tweenlib::Ease::OutQuad);
        // The loop count of -1 has no end, so the pulse runs until SetOrigin kills it. With the
        // defaults, 2 seconds hold ten swings of 0.2.
        tween->SetLoops(-1, tweenlib::LoopType::Yoyo);
    }
    Invoke("SetOrigin", time);
}

void UIAutoShakeOnActive::SetOrigin() {
    // The kill comes first, because a tween still running would write its own scale over the 1 set
    // below.
    tweenlib::Tweens::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
}

// ---- DoEventWhenWindowClosing -------------------------------------------------------------------

void DoEventWhenWindowClosing::OnEnable() {
    KeshScreen::On_ClosingHandle().Add(KeshScreen::ScreenHandle(this, &DoEventWhenWindowClosing::OnClosing));
}

void DoEventWhenWindowClosing::OnDisable() {
    // Removal works by equality: a handler built from the same object and method matches the one
    // added on enable.
    KeshScreen::On_ClosingHandle().Remove(KeshScreen::ScreenHandle(this, &DoEventWhenWindowClosing::OnClosing));
}

void DoEventWhenWindowClosing::OnClosing(KeshScreen* screen) {
    // An empty screenName accepts any closing screen, even a null one; a set name needs a screen
    // whose name is equal to it.
    if (screenName.empty() || (screen && screen->screenName == screenName)) _closingEvent.Invoke();
}

// ---- LanguageObjectActive -----------------------------------------------------------------------

void LanguageObjectActive::OnEnabled() {
    // Applied at once as well as on the event, since a language change made while this object was
    // disabled went unheard.
    Apply();
    AddListener("OnLanguageChanged", &LanguageObjectActive::Apply);
}

void LanguageObjectActive::OnDisabled() { RemoveListener("OnLanguageChanged", &LanguageObjectActive::Apply); }

void LanguageObjectActive::Apply() {
    LanguageId language = LocalizationManager::CurrentLanguage();
    bool chinese = language == LanguageId::Chinese || language == LanguageId::ChineseTraditional;
    if (titleCN) titleCN->SetActive(chinese);
    if (titleEN) titleEN->SetActive(!chinese);
    // Entries are applied in order, so an object listed under two languages ends in the state
    // given by the later entry.
    for (const LanguageObjectData& entry : los)
        for (const Ptr<GameObject>& go : entry.gos)
            if (go) go->SetActive(language == entry.languageId);
}

// ---- AutoHideByTime -----------------------------------------------------------------------------

void AutoHideByTime::OnEnable() {
    // Switching the object off and on again restarts the full delay; without the cancel, the
    // earlier call could hide it too soon.
    CancelInvoke("Hide");
    Invoke("Hide", time);
}

void AutoHideByTime::Hide() { gameObject()->SetActive(false); }

// ---- DisplayGroup -------------------------------------------------------------------------------

namespace {

// Walks depth first, a parent's graphics before its children's, and this order becomes the reveal
// order. An inactive child is passed over with everything below it; the starting object itself is
// not tested.
void CollectActive(GameObject* go, const std::function<void(Graphic*)>& visit) {
    for (const auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) visit(g);
    for (Transform* child : go->transform()->Children())
        if (child->gameObject()->activeSelf()) CollectActive(child->gameObject(), visit);
}

}  // namespace

DisplayGroup::DisplayGroup() {
    ShowParam.fromValue = 0;
    ShowParam.toValue = 1;
    ShowParam.duration = 0.3f;
    HideParam.fromValue = 1;
    HideParam.toValue = 0;
    HideParam.duration = 0.3f;
}

void DisplayGroup::OnAwake() {
    // Collecting must finish before the loop below deactivates anything, because the walk passes
    // over inactive children. The loop also replaces each element's own tint with transparent
    // white.
    childTransformGroup.clear();
    CollectActive(gameObject(), [this](Graphic* g) {
        if (IsElement(*g)) childTransformGroup.emplace_back(g);
    });
    for (const Ptr<Graphic>& element : childTransformGroup) {
        element->color = {1, 1, 1, 0};
        element->SetVerticesDirty();
        element->gameObject()->SetActive(false);
    }
}

void DisplayGroup::Fade(Graphic* element, const KeshGame::Tween::FloatTweenParam& param) {
    // The callback holds a Ptr and tests it, as the element may be destroyed while its fade is
    // running.
    Ptr<Graphic> target(element);
    auto setAlpha = [target](float a) {
        if (!target) return;
        target->color.a = std::clamp(a, 0.f, 1.f);
        target->SetVerticesDirty();
    };
    TweenField* tween = TweenField::Begin(element->gameObject(), param.duration, param.toValue, setAlpha, param.fromValue);
    if (!tween) return;
    tween->delay = param.delay;
    tween->ignoreTimeScale = param.ignoreTimeScale;
    // A duration of zero or less puts the end value in place right away, without waiting for the
    // tween or its delay.
    if (param.duration <= 0) setAlpha(param.toValue);
}

// Works on the half-open range between the two indices. From 2 to 5 it shows elements 2, 3 and 4;
// from 5 back to 1 it fades out 1 to 4. Indices outside the group are passed over, so a value
// beyond the last element is harmless, and an unchanged index does nothing.
void DisplayGroup::RefreshIndex() {
    const int count = ChildLength();
    auto at = [&](int i) -> Graphic* { return i >= 0 && i < count ? childTransformGroup[static_cast<size_t>(i)].get() : nullptr; };
    if (lastIndex < currentIndex) {
        for (int i = lastIndex; i < currentIndex; ++i)
            if (Graphic* g = at(i)) {
                // OnAwake left the object inactive, so it has to be activated for the fade to be
                // seen.
                g->gameObject()->SetActive(true);
                Fade(g, ShowParam);
            }
    } else if (currentIndex < lastIndex) {
        for (int i = currentIndex; i < lastIndex; ++i)
            if (Graphic* g = at(i)) Fade(g, HideParam);
    }
    lastIndex = currentIndex;
}

bool DisplayGroupGraphic::IsElement(const Graphic&) const { return true; }

bool DisplayTextMeshGraphic::IsElement(const Graphic& graphic) const { return dynamic_cast<const TextMeshLabelUI*>(&graphic) != nullptr; }

// ---- CloseWindowButton --------------------------------------------------------------------------

void CloseWindowButton::OnStart() {
    // Without hideInStoryMode no listener is added, so none of the three events touches the
    // button.
    if (!hideInStoryMode) return;
    AddListener("OnMiniGameUnlock", &CloseWindowButton::OnMiniGameUnlock);
    AddListener("InStoryMode", &CloseWindowButton::OnStoryMode);
    AddListener("InPlayMode", &CloseWindowButton::OnPlayMode);
}

void CloseWindowButton::OnMiniGameUnlock(std::string) {
    // Nothing in this class clears the lock again, so a later return to play mode leaves the
    // button hidden.
    locked = true;
    gameObject()->SetActive(false);
}

void CloseWindowButton::OnStoryMode() { gameObject()->SetActive(false); }

void CloseWindowButton::OnPlayMode() { Invoke("ShowTask", 0.3f); }

void CloseWindowButton::ShowTask() {
    // The lock is read when the delay ends, so an unlock that arrives within those 0.3 seconds
    // still keeps the button hidden.
    if (!locked) gameObject()->SetActive(true);
}

void CloseWindowButton::Close() {
    if (GameInputGate::Controllable() && GUIControl::GetWindow(screenName)) GUIControl::CloseWindow(screenName);
}

// ---- CaptionScroll ------------------------------------------------------------------------------

void CaptionScroll::OnEnable() {
    xl = -displayWidth / 2;
    xr = displayWidth / 2;
    if (captionRect) captionRect->anchoredPosition = {xl, 0};
    // The caption rests at the left edge until Init has measured it a second later; scrolling on
    // an old width would wrap at the wrong place.
    doScroll = false;
    Invoke("Init", 1);
}

void CaptionScroll::Init() {
    captionWidth = 0;
    if (captionRect)
        if (auto* label = captionRect->gameObject()->GetComponent<LabelGraphic>()) captionWidth = label->preferredWidth();
    // A caption that fits the display width stays still.
    doScroll = captionWidth > displayWidth;
}

void CaptionScroll::Update() {
    if (!doScroll || !captionRect) return;
    Vector2 p = captionRect->anchoredPosition;
    // With the defaults and a caption 3000 wide, the position runs from -1024 down to -4024, then
    // jumps to 1024 and enters from the right. Only the left side is tested, so the wrap relies on
    // a negative speed.
    if (p.x < xl - captionWidth) p = {xr, 0};
    p.x += speed * Time::deltaTime();
    captionRect->anchoredPosition = p;
}

// ---- CursorMgr ----------------------------------------------------------------------------------

void CursorMgr::Start() {
    // The screen size is read once here and bounds every later move. The z of _pos is kept as
    // configured.
    _w = static_cast<float>(Screen::width());
    _h = static_cast<float>(Screen::height());
    _pos = {_w / 2, _h / 2, _pos.z};
    if (cursorT) cursorT->SetPosition(_pos);
}

void CursorMgr::UpdateCursorPos(float x, float y) {
    // With a width of 1920, x at 1900, sensitivity 2 and a delta of 30, the sum 1960 is held at
    // 1920. Overshoot is not stored, so moving back takes effect at once.
    _pos.x = std::clamp(_pos.x + sensitivity * x, 0.f, _w);
    _pos.y = std::clamp(_pos.y + sensitivity * y, 0.f, _h);
    if (cursorT) cursorT->SetPosition(_pos);
}

}  // namespace kesh

KESH_TYPE(kesh::TouchScaleEffect) {
    using T = kesh::TouchScaleEffect;
    KESH_FIELDS(T, fade_Time, enableEnter, enterScale, enableClick, clickScale, tarTrans);
}

KESH_TYPE(kesh::UIClickScale) {}

KESH_TYPE(kesh::UIAutoShakeOnActive) {
    using T = kesh::UIAutoShakeOnActive;
    KESH_FIELDS(T, v, duration, time);
    t.Method("SetOrigin", &T::SetOrigin);
}

KESH_TYPE(kesh::DoEventWhenWindowClosing) { KESH_FIELDS(kesh::DoEventWhenWindowClosing, _closingEvent, screenName); }

KESH_TYPE(kesh::LanguageObjectData) { KESH_FIELDS(kesh::LanguageObjectData, languageId, gos); }

KESH_TYPE(kesh::LanguageObjectActive) {
    using T = kesh::LanguageObjectActive;
    KESH_FIELDS(T, titleCN, titleEN, los);
}

KESH_TYPE(kesh::AutoHideByTime) {
    KESH_FIELDS(kesh::AutoHideByTime, time);
    t.Method("Hide", &kesh::AutoHideByTime::Hide);
}

KESH_TYPE(kesh::DisplayGroup) { KESH_FIELDS(kesh::DisplayGroup, currentIndex, lastIndex); }
KESH_TYPE(kesh::DisplayGroupGraphic) {}
KESH_TYPE(kesh::DisplayTextMeshGraphic) {}

KESH_TYPE(kesh::CloseWindowButton) {
    using T = kesh::CloseWindowButton;
    KESH_FIELDS(T, screenName, hideInStoryMode, locked);
    // ShowTask is registered for the delayed call in OnPlayMode, Close for the button's click.
    t.Method("ShowTask", &T::ShowTask);
    t.Method("Close", &T::Close);
}

KESH_TYPE(kesh::CaptionScroll) {
    using T = kesh::CaptionScroll;
    KESH_FIELDS(T, displayWidth, speed, captionRect);
    t.Method("Init", &T::Init);
}

KESH_TYPE(kesh::CursorMgr) {
    using T = kesh::CursorMgr;
    KESH_FIELDS(T, cursorT, _pos, sensitivity);
}

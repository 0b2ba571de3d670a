#include "game/screens/SmallUIBehaviours.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/input/GameInputGate.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/TweenField.h"

namespace kesh {

// ---- AutoHideByTime -----------------------------------------------------------------------------

void AutoHideByTime::OnEnable() {
    CancelInvoke("Hide");
    Invoke("Hide", time);
}

void AutoHideByTime::Hide() { gameObject()->SetActive(false); }

// ---- DisplayGroup -------------------------------------------------------------------------------

namespace {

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
    if (param.duration <= 0) setAlpha(param.toValue);
}

void DisplayGroup::RefreshIndex() {
    const int count = ChildLength();
    auto at = [&](int i) -> Graphic* { return i >= 0 && i < count ? childTransformGroup[static_cast<size_t>(i)].get() : nullptr; };
    if (lastIndex < currentIndex) {
        for (int i = lastIndex; i < currentIndex; ++i)
            if (Graphic* g = at(i)) {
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
    if (!hideInStoryMode) return;
    AddListener("OnMiniGameUnlock", &CloseWindowButton::OnMiniGameUnlock);
    AddListener("InStoryMode", &CloseWindowButton::OnStoryMode);
    AddListener("InPlayMode", &CloseWindowButton::OnPlayMode);
}

void CloseWindowButton::OnMiniGameUnlock(std::string) {
    locked = true;
    gameObject()->SetActive(false);
}

void CloseWindowButton::OnStoryMode() { gameObject()->SetActive(false); }

void CloseWindowButton::OnPlayMode() { Invoke("ShowTask", 0.3f); }

void CloseWindowButton::ShowTask() {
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
    doScroll = false;
    Invoke("Init", 1);
}

void CaptionScroll::Init() {
    captionWidth = 0;
    if (captionRect)
        if (auto* label = captionRect->gameObject()->GetComponent<LabelGraphic>()) captionWidth = label->preferredWidth();
    doScroll = captionWidth > displayWidth;
}

void CaptionScroll::Update() {
    if (!doScroll || !captionRect) return;
    Vector2 p = captionRect->anchoredPosition;
    if (p.x < xl - captionWidth) p = {xr, 0};
    p.x += speed * Time::deltaTime();
    captionRect->anchoredPosition = p;
}

// ---- CursorMgr ----------------------------------------------------------------------------------

void CursorMgr::Start() {
    _w = static_cast<float>(Screen::width());
    _h = static_cast<float>(Screen::height());
    _pos = {_w / 2, _h / 2, _pos.z};
    if (cursorT) cursorT->SetPosition(_pos);
}

void CursorMgr::UpdateCursorPos(float x, float y) {
    _pos.x = std::clamp(_pos.x + sensitivity * x, 0.f, _w);
    _pos.y = std::clamp(_pos.y + sensitivity * y, 0.f, _h);
    if (cursorT) cursorT->SetPosition(_pos);
}

}  // namespace kesh

KESH_TYPE(kesh::AutoHideByTime) {
    t.Field("time", &kesh::AutoHideByTime::time);
    t.Method("Hide", &kesh::AutoHideByTime::Hide);
}

KESH_TYPE(kesh::DisplayGroup) {
    t.Field("currentIndex", &kesh::DisplayGroup::currentIndex);
    t.Field("lastIndex", &kesh::DisplayGroup::lastIndex);
}
KESH_TYPE(kesh::DisplayGroupGraphic) {}
KESH_TYPE(kesh::DisplayTextMeshGraphic) {}

KESH_TYPE(kesh::CloseWindowButton) {
    using T = kesh::CloseWindowButton;
    t.Field("screenName", &T::screenName);
    t.Field("hideInStoryMode", &T::hideInStoryMode);
    t.Field("locked", &T::locked);
    t.Method("ShowTask", &T::ShowTask);
    t.Method("Close", &T::Close);
}

KESH_TYPE(kesh::CaptionScroll) {
    using T = kesh::CaptionScroll;
    t.Field("displayWidth", &T::displayWidth);
    t.Field("speed", &T::speed);
    t.Field("captionRect", &T::captionRect);
    t.Method("Init", &T::Init);
}

KESH_TYPE(kesh::CursorMgr) {
    using T = kesh::CursorMgr;
    t.Field("cursorT", &T::cursorT);
    t.Field("_pos", &T::_pos);
    t.Field("sensitivity", &T::sensitivity);
}

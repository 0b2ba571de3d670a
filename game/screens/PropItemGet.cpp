/*
 * Carries a prop from a click to the inventory. The area's click asks VellicorKeshManager for the
 * prop window, which gets the picture type and the prop id as screen arguments. The window ignores
 * taps while busying is set, then flies the picture to the bar, and HandOut moves the front id of
 * the queue into the inventory. Its closing event lets the prop bar show the next queued prop. The
 * shared flag propGetWindowShowing is set for the whole show and also blocks bubble drags.
 */
#include "game/screens/PropItemGet.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Timers.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/screens/PropItems.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/world/status/DataSaveManagers.h"
#include "game/world/status/PropItemSaveManager.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;
using KeshGame::Tween::ShortcutExtensions;

namespace {

// Null covers both a missing argument and one of another type: any_cast needs the exact type, so a
// char pointer does not pass as std::string.
template <class T>
const T* PropArgAt(const ScreenArgs& args, size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

// An empty text counts as blank too. The unsigned char matters, since isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Localised(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(id); }

}  // namespace

// ---- PropItemGetArea --------------------------------------------------------------------------------

void PropItemGetArea::Start() {
    // A prop already got takes its area away when the scene starts; an area without an id stays.
    if (!propItemId.empty() && PropItemSaveManager::Instance().IsGetPropItem(propItemId)) Destroy(Target()->gameObject());
}

void PropItemGetArea::OnClickHandle(PointerEventData& e) {
    BaseArea::OnClickHandle(e);
    if (VellicorGameManager::ClickableNotUI()) GetPropItem();
}

void PropItemGetArea::GetPropItem() {
    if (IsBlank(propItemId)) {
        Debug::Log("请设置获取的道具ID！");
        return;
    }
    Transform* target = Target();
    VellicorKeshManager::ShowPropItemWindow(propItemId, target, isUI);
    if (isAutoDestroy) Destroy(target->gameObject());
}

Vector2 PropItemGetArea::ScreenPos() const {
    Vector3 point = VellicorKeshManager::ExchangeScreenPos(const_cast<Transform*>(transform()), isUI);
    return {point.x, point.y};
}

// ---- UI_PropItemShowWindow --------------------------------------------------------------------------

std::string UI_PropItemShowWindow::GetKey(const std::string& propItemId) {
    if (propItemId == "Item_Coin_2" || propItemId == "Item_Coin_3") return "Item_Coin";
    return propItemId;
}

std::string UI_PropItemShowWindow::PictureName(const std::string& propItemId) {
    std::string name = propItemId;
    for (size_t at = name.find("Item_"); at != std::string::npos; at = name.find("Item_", at + 5)) name.replace(at, 5, "Prop_");
    return name;
}

void UI_PropItemShowWindow::OnAwake() {
    UI_FormWindow::OnAwake();
    // Kept once, because SetEndPos overwrites endPos at each show and would otherwise add its
    // offset to the last result.
    if (endPos) firstPos = {endPos->localPosition().x, endPos->localPosition().y};
}

void UI_PropItemShowWindow::OnDisabled() {
    UI_FormWindow::OnDisabled();
    // Covers a window that is disabled without going through HandOut, which would leave bubble
    // drags blocked.
    VellicorGameManager::propGetWindowShowing() = false;
}

void UI_PropItemShowWindow::OnShowIng(const ScreenArgs& args) {
    UI_FormWindow::OnShowIng(args);
    const auto* type = PropArgAt<std::string>(args, 0);
    const auto* id = PropArgAt<std::string>(args, 1);
    _itemType = type ? *type : std::string();
    _itemId = id ? *id : std::string();
    if (label) label->SetText(Localised(GetKey(_itemId)));
    SetWindow(_itemType, _itemId);
    busying = true;
    // Reset here so that a window shown again can be closed again.
    _isClosing = false;
    VellicorGameManager::propGetWindowShowing() = true;
    Timers::Cancel(this, "Idle");
    Timers::Add(Ptr<Object>(this), "Idle", showBusySeconds);
}

void UI_PropItemShowWindow::SetWindow(const std::string& type, const std::string& id) {
    _tempStringBuilder = PictureName(id);
    if (showImg) {
        ShowPicture(type, _tempStringBuilder, showImg.get());
        // The picture may arrive a frame or two later.
        showImg->SetNativeSize();
        Ptr<Image> picture = showImg;
        // Holds the image and not the window's field, and checks it again, as it may be gone after
        // two frames.
        Scheduler::DelayFrames(2, Ptr<Object>(this), [picture] {
            if (picture) picture->SetNativeSize();
        });
    }
    if (IteamObj) IteamObj->gameObject()->SetActive(true);
}

void UI_PropItemShowWindow::OnShowed() {
    UI_FormWindow::OnShowed();
    SetEndPos();
    ShowItemName();
}

void UI_PropItemShowWindow::SetEndPos() {
    if (!endPos) return;
    // The new bubble's place: one past every prop not yet used (bubbles on their way out do not
    // count).
    const int bubbles = PropItemSaveManager::Instance().GetRemainPropCount();
    // The shown prop is not in the inventory yet, so the count is its index: with 3 unused props
    // and the default offset it lands 623.7 to the right of firstPos.
    endPos->SetLocalPosition({firstPos.x + offset * static_cast<float>(bubbles), firstPos.y, 0});
}

void UI_PropItemShowWindow::ShowItemName() {
    if (!getAudioId.empty())
        if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(getAudioId);
    if (canvasGroup) KeshTweenModuleUI::TweenFade(canvasGroup.get(), nameFadeSeconds, 0.0f, 1.0f);
}

void UI_PropItemShowWindow::CloseItemName() {
    if (canvasGroup) KeshTweenModuleUI::TweenFade(canvasGroup.get(), nameFadeSeconds, 1.0f, 0.0f);
}

void UI_PropItemShowWindow::SetName(const std::string& key) {
    if (label) label->SetText(Localised(key));
}

void UI_PropItemShowWindow::OnBackScreenHandle() {
    if (!busying) ClickCloseWindow();
}

void UI_PropItemShowWindow::OnClickModalHandle() {
    if (!busying) ClickCloseWindow();
}

void UI_PropItemShowWindow::ClickCloseWindow() {
    // A second tap during the flight would otherwise start HandOut twice and take two ids off the
    // queue.
    if (_isClosing) return;
    _isClosing = true;
    CloseItemName();
    // With nothing to fly or nowhere to fly to, the prop is still handed out.
    if (!IteamObj || !endPos) {
        StartCoroutine(HandOut());
        return;
    }
    Transform* item = IteamObj.get();
    ShortcutExtensions::TweenLocalMove(item, flightSeconds, item->localPosition(), endPos->localPosition());
    KeshTweener* shrink = ShortcutExtensions::TweenScale(item, flightSeconds, Vector3{1, 1, 1}, Vector3{0, 0, 0});
    auto landed = [this] {
        if (IteamObj) {
            // The picture goes back to the centre at full size while hidden; SetWindow turns it on
            // again for the next prop.
            IteamObj->gameObject()->SetActive(false);
            IteamObj->SetLocalPosition({0, 0, 0});
            IteamObj->SetLocalScale({1, 1, 1});
        }
        StartCoroutine(HandOut());
    };
    // Both tweens last flightSeconds, so the end of the shrinking also marks the landing. Without
    // a tween the landing runs at once, or the window would never close.
    if (shrink)
        shrink->OnComplete(TweenCallback(this, "landed", landed), true);
    else
        landed();
}

Routine UI_PropItemShowWindow::HandOut() {
    // The queue decides what is added; an empty queue adds nothing.
    std::string id = PropToGetSaveManager::Instance().DeQueue();
    if (!id.empty()) PropItemSaveManager::Instance().AddPropItem(id);
    co_await WaitForEndOfFrame{};
    CloseScreen();
    // Cleared before the event, because a listener may open the next window, which sets the flag
    // again.
    VellicorGameManager::propGetWindowShowing() = false;
    KeshEventCenter::PostEvent("PropWindowClosed");
}

}  // namespace kesh

KESH_TYPE(kesh::PropItemGetArea) {
    using kesh::PropItemGetArea;
    KESH_FIELDS(PropItemGetArea, propItemId, isAutoDestroy);
    t.Method("GetPropItem", &PropItemGetArea::GetPropItem);
}

KESH_TYPE(kesh::UI_PropItemShowWindow) {
    using kesh::UI_PropItemShowWindow;
    KESH_FIELDS(UI_PropItemShowWindow, showImg, IteamObj, label, endPos, offset, canvasGroup, getAudioId);
    t.Method("ClickCloseWindow", &UI_PropItemShowWindow::ClickCloseWindow);
}

/*
 * Builds the row of buttons from the unlocked years of the saved chapter, keeps it in the shared
 * LevelScrollData list, and moves the strip between three heights: y_top raised, y0 resting,
 * y_down hidden. The list is filled first, then the centring list's toIndex picks the entry whose
 * button gets LevelChange. UpScroll runs only while swipeUp is true and DownScroll only while it
 * is false, so neither move repeats itself. banScroll stops rising and the idle timer,
 * freezeScroll stops DownScroll. Delayed steps are started with Invoke, by method name.
 */
#include "game/screens/UI_Scroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Time.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "framework/tween/shortcuts/ShortcutExtensions.h"
#include "game/progression/GameController.h"
#include "game/world/levels/LevelScrollData.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/LevelButton.h"
#include "game/screens/ScrollRectOnCenter.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;
using KeshGame::Tween::ShortcutExtensions;

namespace {

constexpr float raiseSeconds = 0.3f;
constexpr float horizontalDragDelay = 0.2f;
constexpr float downEventDelay = 0.3f;

// The chapter record of the saved chapter and gender; none before a chapter was chosen.
std::shared_ptr<const ChapterVO> SavedChapter() {
    const LeveData* data = WindowsLevelManager::Instance().Data();
    if (!data || !data->currentChapter) return nullptr;
    return GameController::Instance().AnalysisChapter(*data->currentChapter, data->gender);
}

// The table's own record of `level` in the saved chapter, or a copy of `level` when it has none.
std::any RecordOf(const LevelVO& level) {
    std::shared_ptr<const ChapterVO> chapter = SavedChapter();
    // The pointer returned for a match shares ownership of the whole chapter while pointing at one
    // record inside it, so the record cannot outlive its storage. Year and name must both match.
    if (chapter)
        for (const LevelVO& record : chapter->levelVO)
            if (record.year == level.year && record.levelName == level.levelName) return std::shared_ptr<const LevelVO>(chapter, &record);
    return level;
}

// Wraps a step without arguments as a handler for the level events, dropping their string.
// OnDestroyed builds the delegate anew with the same owner and key to take it off, so both places
// must use the same key.
Delegate<void(std::string)> LevelHandler(UI_Scroll* strip, const char* key, void (UI_Scroll::*step)()) {
    return Delegate<void(std::string)>(strip, key, [strip, step](const std::string&) { (strip->*step)(); });
}

}  // namespace

// ---- start-up ------------------------------------------------------------------------------------

void UI_Scroll::OnAwake() {
    Run().instance = Ptr<UI_Scroll>(this);
    WorldServices::BindStrip(Ptr<Component>(this));
    dMgr = &LevelScrollData::Instance();
    ScrollCheckUpdate();
    KeshManager::On_LevelExitingHandle().Add(LevelHandler(this, "UI_Scroll.ButtonTweenFade", &UI_Scroll::ButtonTweenFade));
    KeshManager::On_LevelLoadedHandle().Add(LevelHandler(this, "UI_Scroll.ButtonTweenShow", &UI_Scroll::ButtonTweenShow));
    if (!showFilmState.empty())
        GameEventCenter::AddConfigListener(EventId::GameStatusIdChanged, showFilmState, EventHandle<>(this, &UI_Scroll::ScrollShowCall));
}

void UI_Scroll::OnStart() {
    // Visibility is settled first, then the buttons are made, and only then is the saved index
    // scrolled to, since it refers to a place in the finished list.
    InitComponent();
    AnalysisLevelList(SavedChapter());
    if (scrollCenter) {
        scrollCenter->onDragEnd.Add(Delegate<void()>(this, &UI_Scroll::ScrollCheckUpdate));
        scrollCenter->ScrollIndexImmediately(WindowsLevelManager::Instance().SaveSliderIndex());
    }
    // A strip that starts after its chapter's load has no later load to show the year by.
    ScrollCheckUpdate();
    AddListener("OnWindowOpen", &UI_Scroll::DownOnOtherWindowOpen);
    AddListener("OnWindowClose", &UI_Scroll::UpOnOtherWindowClose);
    AddListener("AuTimeline", &UI_Scroll::PlayUpAudio);
}

void UI_Scroll::OnDestroyed() {
    KeshManager::On_LevelExitingHandle().Remove(LevelHandler(this, "UI_Scroll.ButtonTweenFade", &UI_Scroll::ButtonTweenFade));
    KeshManager::On_LevelLoadedHandle().Remove(LevelHandler(this, "UI_Scroll.ButtonTweenShow", &UI_Scroll::ButtonTweenShow));
    if (!showFilmState.empty())
        GameEventCenter::RemoveConfigListener(EventId::GameStatusIdChanged, showFilmState, EventHandle<>(this, &UI_Scroll::ScrollShowCall));
    if (scrollCenter) scrollCenter->onDragEnd.Remove(Delegate<void()>(this, &UI_Scroll::ScrollCheckUpdate));
    RemoveAllListener();
    // Cleared only when it still points here, so a newer strip that has already registered itself
    // is left in place.
    if (Run().instance.get() == this) Run().instance = nullptr;
}

void UI_Scroll::InitComponent() {
    // With no status to wait for, or one already done, the strip shows at once. Otherwise it stays
    // transparent and takes no clicks until the listener added in OnAwake calls ScrollShowCall.
    if (showFilmState.empty() || GameStatusSaveManager::Instance().IsStatusDone(showFilmState)) {
        ScrollShowCall();
        return;
    }
    if (canvas_scroll) {
        canvas_scroll->alpha = 0;
        canvas_scroll->blocksRaycasts = false;
    }
    unLockRaycasts = false;
}

void UI_Scroll::ScrollShowCall() {
    // Unlocking comes first because UpScroll switches raycasts on through ScrollRaycasts, which
    // does nothing while locked. They are also set directly below, as UpScroll returns early when
    // the strip is already up or banned.
    unLockRaycasts = true;
    IsShowScroll(true);
    SetGroupRaycasts(true);
    UpScroll(raiseSeconds);
}

// ---- the list of buttons -------------------------------------------------------------------------

void UI_Scroll::AnalysisLevelList(const std::shared_ptr<const ChapterVO>& chapter) {
    RemoveAllButtons();
    if (chapter && dMgr) {
        const WindowsLevelManager& store = WindowsLevelManager::Instance();
        for (const LevelVO& level : chapter->levelVO) {
            // A year gets a button when either the chapter table or the player's store has it
            // unlocked.
            if (!level.IsUnlock && !store.IsUnlock(level.year)) continue;
            // The index counts the buttons made so far, not the chapter's levels: with the second
            // of three levels locked, the first gets 0 and the third gets 1.
            int index = static_cast<int>(dMgr->bLst.size());
            dMgr->bLst.push_back(std::make_shared<LevelScrollData::Button>(LevelScrollData::Button{level, {}}));
            // Shares the chapter's ownership, so the record stays valid for the button without
            // being copied.
            std::shared_ptr<const LevelVO> record(chapter, &level);
            dMgr->bLst.back()->view = Ptr<LevelButton>(CreateButton(index, record));
        }
    }
    if (scrollCenter) scrollCenter->toIndex = WindowsLevelManager::Instance().SaveSliderIndex();
}

void UI_Scroll::RemoveAllButtons() {
    if (!dMgr) return;
    for (const auto& button : dMgr->bLst)
        if (button && button->view) Destroy(button->view->gameObject());
    dMgr->bLst.clear();
    // The current entry is dropped too, or it would keep a removed button's data alive after the
    // list is empty.
    dMgr->curBtn.reset();
}

LevelButton* UI_Scroll::CreateButton(int index, const std::any& level) {
    if (!buttonPerfab) return nullptr;
    GameObject* go = SceneObjectPool::instance()->CreateObject(buttonPerfab->name, buttonPerfab.get());
    if (!go) return nullptr;
    go->transform()->SetParent(levelParent.get(), false);
    // A pooled object may still carry the scale and position of an earlier use, so both are reset
    // after it is placed under its parent.
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* button = go->GetComponent<LevelButton>();
    if (!button) button = go->AddComponent<LevelButton>();
    button->Init(index, level);
    return button;
}

void UI_Scroll::SpawnLevelButton(int index, const LevelVO& level) {
    if (!dMgr) return;
    auto& list = dMgr->bLst;
    // True when the slot already holds this year but has no button yet. Such an entry is only
    // given its view; inserting again would list the year twice.
    const bool stored = index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)] &&
                        !list[static_cast<size_t>(index)]->view && list[static_cast<size_t>(index)]->levelData.year == level.year;
    // Insert answers the place really used, which replaces the index asked for in all the steps
    // below.
    if (!stored) index = dMgr->Insert(index, level);
    LevelButton* button = CreateButton(index, RecordOf(level));
    list[static_cast<size_t>(index)]->view = Ptr<LevelButton>(button);
    // The order under the parent follows the list, so the row on screen and the stored indices
    // agree.
    if (button) button->transform()->SetSiblingIndex(index);
    // Entries after an inserted one move up by one: a new year at 1 in a row of three turns the
    // old 1 and 2 into 2 and 3.
    Renumber();
}

void UI_Scroll::RemoveButton(int index) {
    if (!dMgr || index < 0 || index >= static_cast<int>(dMgr->bLst.size())) return;
    auto& list = dMgr->bLst;
    if (const auto& button = list[static_cast<size_t>(index)]; button && button->view) Destroy(button->view->gameObject());
    list.erase(list.begin() + index);
    Renumber();
}

void UI_Scroll::Renumber() {
    // Entries without a view are skipped but still count, so an Index is a place in bLst and not a
    // count of visible buttons.
    for (size_t i = 0; i < dMgr->bLst.size(); ++i)
        if (const auto& button = dMgr->bLst[i]; button && button->view) static_cast<LevelButton*>(button->view.get())->Index = static_cast<int>(i);
}

void UI_Scroll::ScrollIndexImmediately(int index) {
    if (scrollCenter) scrollCenter->ScrollIndexImmediately(index);
}

void UI_Scroll::ScrollCheckUpdate() {
    if (scrollCenter && scrollCenter->toIndex >= 0) CheckLevelButton(scrollCenter->toIndex);
}

void UI_Scroll::CheckLevelButton(int index, bool) {
    if (!dMgr || index < 0 || index >= static_cast<int>(dMgr->bLst.size())) return;
    const auto& button = dMgr->bLst[static_cast<size_t>(index)];
    if (!button || !button->view) return;
    // LevelChange runs before curBtn is replaced, so code it calls still finds the previous entry
    // there.
    static_cast<LevelButton*>(button->view.get())->LevelChange();
    dMgr->curBtn = button;
}

void UI_Scroll::UpdateLevelButton() {
    if (!scrollCenter || scrollCenter->toIndex < 0) return;
    AnalysisLevelList(SavedChapter());
}

void UI_Scroll::OnLevelLoaded() {
    // Lowered without a tween so the rebuilt row does not slide while the level appears. This
    // posts no event itself; ScrollDown follows after downEventDelay.
    DownImmediately();
    UpdateLevelButton();
    // Set again here because UpdateLevelButton returns before setting it while toIndex is
    // negative.
    if (scrollCenter) scrollCenter->toIndex = WindowsLevelManager::Instance().SaveSliderIndex();
    ScrollCheckUpdate();
    Invoke("PostDownEvent", downEventDelay);
}

// ---- raising and lowering ------------------------------------------------------------------------

void UI_Scroll::SetGroupRaycasts(bool value) {
    if (canvas_scroll) canvas_scroll->blocksRaycasts = value;
}

bool UI_Scroll::ScrollRaycasts() const { return canvas_scroll && canvas_scroll->blocksRaycasts; }

void UI_Scroll::ScrollRaycasts(bool value) {
    if (unLockRaycasts) SetGroupRaycasts(value);
}

// True only at full alpha, so it still answers false during the fade in.
bool UI_Scroll::IsShowScroll() const { return canvas_scroll && canvas_scroll->alpha == 1; }

void UI_Scroll::IsShowScroll(bool value) {
    if (!canvas_scroll) return;
    // Showing fades from the present alpha, so a half visible strip does not jump; hiding is
    // immediate.
    if (value)
        KeshTweenModuleUI::TweenFade(canvas_scroll.get(), showFadeSeconds, canvas_scroll->alpha, 1.f);
    else
        canvas_scroll->alpha = 0;
}

void UI_Scroll::TweenY(float from, float to, float duration) {
    if (rectTransform) KeshTweenModuleUI::TweenAnchorPosY(rectTransform.get(), duration, from, to, false);
}

void UI_Scroll::UpScroll(float duration) {
    // Besides a ban, this stops a second rise from restarting the tween at y0 while the strip is
    // up.
    if (banScroll || !swipeUp) return;
    timer = 0;
    ScrollRaycasts(true);
    GameEventCenter::PostEvent(EventId::ScrollUIUped);
    TweenY(y0, y_top, duration);
    swipeUp = false;
    // For the next 0.2 seconds scrollDraging stays true, which holds the idle timer at zero;
    // sideways dragging is allowed only after that.
    Invoke("SetScrollHorizontalDrag", horizontalDragDelay);
    PlayUpAudio();
    VellicorGameManager::scrollDraging() = true;
    PostEvent("ScrollUp");
}

void UI_Scroll::SetScrollHorizontalDrag() {
    VellicorGameManager::scrollDraging() = false;
    VellicorGameManager::scrollHorizontalDragable() = true;
}

void UI_Scroll::DownScroll(float duration) {
    // Reset even when the call is refused, so a frozen or already lowered strip waits a full
    // scrollDuration before Update tries again instead of trying every frame.
    timer = 0;
    if (swipeUp || freezeScroll) return;
    SetGroupRaycasts(false);
    TweenY(y_top, y0, duration);
    swipeUp = true;
    VellicorGameManager::scrollHorizontalDragable() = false;
    PostEvent("ScrollDown");
}

void UI_Scroll::FreezeScroll(bool value) {
    // The strip must be up before it is frozen, as the flag blocks only DownScroll.
    // DownImmediately ignores it.
    UpScroll(raiseSeconds);
    freezeScroll = value;
}

void UI_Scroll::DownImmediately() {
    if (rectTransform) rectTransform->anchoredPosition.y = y0;
    timer = 0;
    SetGroupRaycasts(false);
    swipeUp = true;
    VellicorGameManager::scrollHorizontalDragable() = false;
}

void UI_Scroll::PostDownEvent() { PostEvent("ScrollDown"); }

void UI_Scroll::Update() {
    // A negative scrollDuration switches the automatic lowering off; zero lowers the strip on the
    // first idle frame.
    if (KeshManager::IsLoading() || scrollDuration < 0) return;
    if (VellicorGameManager::scrollDraging()) {
        timer = 0;
        return;
    }
    if (!canAutoDown || banScroll) return;
    timer += Time::deltaTime();
    if (timer >= scrollDuration) DownScroll(raiseSeconds);
}

void UI_Scroll::DownOnOtherWindowOpen() {
    banScroll = true;
    // Starts from the present height, so the slide is smooth whether the strip was raised or
    // resting.
    if (rectTransform) TweenY(rectTransform->anchoredPosition.y, y_down, windowSlideSeconds);
}

void UI_Scroll::UpOnOtherWindowClose() {
    // The strip comes back to its resting height even if it was raised before. The ban lasts until
    // the slide ends, so a swipe cannot start a second tween on the same position.
    TweenY(y_down, y0, windowSlideSeconds);
    Invoke("OnGainControl", windowSlideSeconds);
}

void UI_Scroll::OnGainControl() {
    timer = 0;
    banScroll = false;
    swipeUp = true;
}

// ---- sound and fades -----------------------------------------------------------------------------

void UI_Scroll::PlayUpAudio() {
    // Both a rise and the AuTimeline event ask for this sound; requests within half a second of an
    // accepted one are dropped.
    if (_auUpPlaying) return;
    _auUpPlaying = true;
    if (!upAudioId.empty()) AudioSystem::PlayAudioWith(upAudioId);
    Invoke("NotUpPlaying", upAudioSeconds);
}

void UI_Scroll::FadeButtons(float from, float to) {
    if (!levelParent) return;
    Ptr<CanvasGroup> group(levelParent->GetComponent<CanvasGroup>());
    if (!group) return;
    // The group is tested on each step because the fade lasts two seconds and the buttons' parent
    // may be gone before it ends.
    ShortcutExtensions::TweenTo(from, gameObject(), buttonFadeSeconds, to, [group](float value) {
        if (group) group->alpha = value;
    });
}

void UI_Scroll::ButtonTweenFade() { FadeButtons(1, 0); }

void UI_Scroll::ButtonTweenShow() { FadeButtons(0, 1); }

}  // namespace kesh

// The names handed to Invoke above appear here as strings, so renaming a timed step means changing
// both places.
KESH_TYPE(kesh::UI_Scroll) {
    using kesh::UI_Scroll;
    KESH_FIELDS(UI_Scroll, rectTransform, scrollCenter, buttonPerfab, levelParent, showFilmState, canvas_scroll, y0, y_top, y_down,
                scrollDuration, canAutoDown, upAudioId);
    t.Method("UpScroll", &UI_Scroll::UpScroll)
        .Method("DownScroll", &UI_Scroll::DownScroll)
        .Method("OnLevelLoaded", &UI_Scroll::OnLevelLoaded)
        .Method("SetScrollHorizontalDrag", &UI_Scroll::SetScrollHorizontalDrag)
        .Method("PostDownEvent", &UI_Scroll::PostDownEvent)
        .Method("OnGainControl", &UI_Scroll::OnGainControl)
        .Method("NotUpPlaying", &UI_Scroll::NotUpPlaying)
        .Method("ScrollShowCall", &UI_Scroll::ScrollShowCall);
}

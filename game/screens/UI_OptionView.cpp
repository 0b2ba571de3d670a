/*
 * Drives the options window: volumes, hint mode, language and window size. Each part reads its
 * setting from SerializeManager when it wakes or is enabled and writes it back when the player
 * changes it. The two language controls announce a change with "OnLanguageChanged", and the window
 * size control posts "UpdateAdaption" once a new size has had time to settle. The animated changes
 * run as coroutines on real time, with a busy flag that turns further clicks away until they end.
 */
#include "game/screens/UI_OptionView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "framework/media/skeleton/SpineEntity.h"

namespace kesh {

using Keshgame::SerializeManager;

namespace {

// The text is a plain field, so the label has to be told to rebuild its mesh; without that the old
// text would stay on screen.
void SetText(const Ptr<LabelGraphic>& label, const std::string& text) {
    if (!label) return;
    label->text = text;
    label->SetVerticesDirty();
}

std::string DisplayName(LanguageId id) { return LocalizationManager::GetLanguageConfig(id).displayName; }

// Null when the transform is unset or carries no skeleton; callers test for it and go on without
// the animation.
std::unique_ptr<SpineEntity> OptionSkeletonOn(const Ptr<Transform>& t) {
    Component* skeleton = t ? SpineAnimControl::SkeletonComponentOf(t.get()) : nullptr;
    return skeleton ? std::make_unique<SpineEntity>(skeleton) : nullptr;
}

// Linear from the group's present alpha, on unscaled time, so it also runs while the game is
// paused. From 1 to 0 over 0.2 s, the alpha at 0.05 s is 0.75. The group is tested again after
// each wait because it may be destroyed in between.
Routine FadeGroup(Ptr<CanvasGroup> group, float to, float seconds) {
    if (!group) co_return;
    float from = group->alpha;
    for (float t = 0; t < seconds;) {
        co_await NextFrame{};
        if (!group) co_return;
        t += Time::unscaledDeltaTime();
        group->alpha = from + (to - from) * std::min(1.0f, t / seconds);
    }
    // Lands exactly on the target, and covers a length of 0, where the loop and its division never
    // run.
    group->alpha = to;
}

}  // namespace

// ---- volumes --------------------------------------------------------------------------------------

UI_OptionView::UI_OptionView() = default;
// Defined here, after the SpineEntity include, since destroying a unique_ptr needs the complete
// type.
UI_OptionView::~UI_OptionView() = default;

void UI_OptionView::OnAwake() {
    // Values first, listeners after: opening the window writes nothing.
    if (musicSlider) {
        musicSlider->SetValueWithoutNotify(SerializeManager::MusicVolume());
        musicSlider->onValueChanged.AddListener(Delegate<void(float)>(this, &UI_OptionView::MusicValueChange));
    }
    if (audioSlider) {
        audioSlider->SetValueWithoutNotify(SerializeManager::SoundVolume());
        audioSlider->onValueChanged.AddListener(Delegate<void(float)>(this, &UI_OptionView::AudioValueChange));
    }
    _seBack = OptionSkeletonOn(backT);
}

// Starts the loop again on each enable, because leaving the window may have ended on the one-shot
// "act".
void UI_OptionView::OnEnabled() {
    if (_seBack) _seBack->PlayAnimation("loop", true);
}

void UI_OptionView::MusicValueChange(float value) { SerializeManager::MusicVolume(value); }

void UI_OptionView::AudioValueChange(float value) { SerializeManager::SoundVolume(value); }

void UI_OptionView::ClickBackToMainView() {
    // The window closes when "act" completes. Without a skeleton or its controller no completion
    // could be counted on, so it closes at once.
    if (_seBack && _seBack->Controller()) {
        Ptr<UI_OptionView> self(this);
        _seBack->PlayAnimation("act", false, SpineCompleteCallback(this, "back", [self] {
                                   if (self) self->CloseScreen();
                               }));
        return;
    }
    CloseScreen();
}

// ---- hint mode ------------------------------------------------------------------------------------

void HintOption::OnEnable() { UpdateToggle(SerializeManager::HintTipType()); }

void HintOption::ClickToggle(int id) {
    SerializeManager::HintTipType(id);
    UpdateToggle(id);
}

// 1 lights the open mark and 0 the close mark; any other stored value leaves both dark.
void HintOption::UpdateToggle(int id) {
    if (hintToggleMark_open) hintToggleMark_open->SetActive(id == 1);
    if (hintToggleMark_close) hintToggleMark_close->SetActive(id == 0);
}

// ---- language buttons -----------------------------------------------------------------------------

void LanguageItem::Start() {
    Init();
    SelectChanged();
}

void LanguageItem::OnEnable() { KeshEventCenter::AddListener("OnLanguageChanged", EventHandle<>(this, &LanguageItem::SelectChanged)); }

// The handle must match the one added in OnEnable, object and method alike, for the listener to be
// found.
void LanguageItem::OnDisable() { KeshEventCenter::RemoveListener("OnLanguageChanged", EventHandle<>(this, &LanguageItem::SelectChanged)); }

// The name comes from the item's own language, not the current one, so a language change recolours
// the label but never rewrites it.
void LanguageItem::Init() { SetText(label, DisplayName(languageId)); }

void LanguageItem::SelectChanged() { SetSelected(languageId == LocalizationManager::CurrentLanguage()); }

void LanguageItem::SetSelected(bool selected) {
    isSelected = selected;
    if (label) label->color = selected ? selectedColor : normalColor;
}

void LanguageItem::OnClick() {
    // The selected item ignores clicks, so choosing the current language again sends no event.
    if (isSelected) return;
    // Stored before the event goes out, because listeners such as SelectChanged ask for the
    // current language as soon as they are called.
    SerializeManager::Language(languageId);
    KeshEventCenter::PostEvent("OnLanguageChanged");
}

// ---- language cycle -------------------------------------------------------------------------------

LanguageOption::LanguageOption() = default;
LanguageOption::~LanguageOption() = default;

void LanguageOption::Start() { _seBg = OptionSkeletonOn(bgT); }

void LanguageOption::OnEnable() {
    // Lets clicks through again even if the last ChangeLanguage never reached its end.
    _busy = false;
    LanguageId primary = LocalizationManager::CurrentLanguage();
    UpdateLanguage(primary);
    // Moves the cycle to the current language, so the next click goes on from there. A language
    // missing from the list leaves the index unchanged.
    for (size_t i = 0; i < languageIds.size(); ++i)
        if (languageIds[i] == primary) curIndex = static_cast<int>(i);
}

void LanguageOption::UpdateLanguage(LanguageId id) { SetText(label, DisplayName(id)); }

void LanguageOption::ClickLanguage() {
    if (_busy) return;
    // Set before the coroutine starts and cleared as its last step, which shuts out clicks for
    // about a second: 0.2 s fading out, 0.5 s waiting and 0.3 s fading in.
    _busy = true;
    StartCoroutine(ChangeLanguage());
    if (AudioSystem* audio = AudioSystem::Instance(); audio && !au_click.empty()) audio->PlayAudio(au_click);
}

Routine LanguageOption::ChangeLanguage() {
    co_await FadeGroup(textGroup, 0, 0.2f);
    if (!languageIds.empty()) {
        // The text changes while it is faded out. The index wraps, so three languages run 0, 1, 2,
        // 0. An empty list skips the change but still plays the fades and the animation.
        curIndex = curIndex + 1 >= static_cast<int>(languageIds.size()) ? 0 : curIndex + 1;
        LanguageId next = languageIds[static_cast<size_t>(curIndex)];
        SerializeManager::Language(next);
        KeshEventCenter::PostEvent("OnLanguageChanged");
        UpdateLanguage(next);
    }
    if (_seBg) _seBg->PlayAnimation("act", false);
    co_await WaitForSecondsRealtime{0.5f};
    co_await FadeGroup(textGroup, 1, 0.3f);
    _busy = false;
}

// ---- window size ----------------------------------------------------------------------------------

bool ResolutionOption::IsInvalid(const Resolution& r, const std::vector<WH>& invalid) {
    return std::any_of(invalid.begin(), invalid.end(), [&](const WH& wh) { return wh.width == r.width && wh.height == r.height; });
}

// Needs equal sizes side by side, so the list must be sorted first. It compacts in place: from the
// second entry on, each is compared with the last one kept and checked against `invalid`. With
// 1024x768 invalid, the list 800x600, 1024x768, 1024x768, 1280x720 becomes 800x600, 1280x720 and
// the result is 2. `kept` never passes `i`, so no unread entry is overwritten.
int ResolutionOption::SortDuplicates(std::vector<Resolution>& list, const std::vector<WH>& invalid) {
    if (list.empty()) return 0;
    size_t kept = 1;
    for (size_t i = 1; i < list.size(); ++i) {
        const Resolution& last = list[kept - 1];
        if ((list[i].width != last.width || list[i].height != last.height) && !IsInvalid(list[i], invalid)) list[kept++] = list[i];
    }
    list.resize(kept);
    return static_cast<int>(kept);
}

void ResolutionOption::OnEnable() {
    // Phones keep the screen they have.
    if (Application::isMobilePlatform()) {
        gameObject()->SetActive(false);
        return;
    }
    // SetResolution moves the index only when the window's size is in the list, so 0, the largest
    // size, is the fallback. The text and the size mark depend on both the list and the index and
    // must follow it.
    curIndex = 0;
    SetResolution();
    RefreshText();
    SetFont();
    _busy = false;
    _next_able = true;
    if (toggle_rt) toggle_rt->SetActive(IsCurrentSize(curIndex));
    int mode = SerializeManager::DiaplayMode();
    if (toggle_full) toggle_full->SetActive(mode == 0);
    if (toggle_widow) toggle_widow->SetActive(mode == 1);
}

void ResolutionOption::OnDisable() {}

bool ResolutionOption::IsCurrentSize(int index) const {
    if (index < 0 || index >= static_cast<int>(rs.size())) return false;
    return rs[static_cast<size_t>(index)] == Display::windowSize();
}

void ResolutionOption::SetResolution() {
    std::vector<Resolution> list = Display::resolutions();
    // Sorting by width and then height puts equal sizes next to each other, as SortDuplicates
    // requires. The result is then stored in reverse, so index 0 is the largest size and Next
    // steps downwards.
    std::sort(list.begin(), list.end(),
              [](const Resolution& a, const Resolution& b) { return a.width != b.width ? a.width < b.width : a.height < b.height; });
    SortDuplicates(list, whs);
    rs.assign(list.rbegin(), list.rend());
    Resolution current = Display::windowSize();
    for (size_t i = 0; i < rs.size(); ++i)
        if (rs[i] == current) curIndex = static_cast<int>(i);
    // With one size or none there is nothing to step through, so the button is hidden.
    if (Transform* button = transform()->Find("button")) button->gameObject()->SetActive(rs.size() > 1);
}

void ResolutionOption::RefreshText() {
    if (curIndex < 0 || curIndex >= static_cast<int>(rs.size())) return;
    SetText(num_label, std::to_string(rs[static_cast<size_t>(curIndex)].width));
    SetText(num_label2, std::to_string(rs[static_cast<size_t>(curIndex)].height));
}

// Only previews a size: the labels change and the mark shows whether it is the window's present
// one. Nothing is applied until ToggleResolution or ToggleDisplayMode.
void ResolutionOption::Next() {
    if (_busy || rs.empty()) return;
    _next_able = false;
    curIndex = curIndex + 1 >= static_cast<int>(rs.size()) ? 0 : curIndex + 1;
    RefreshText();
    if (toggle_rt) toggle_rt->SetActive(IsCurrentSize(curIndex));
}

void ResolutionOption::ToggleResolution() {
    if (_busy) return;
    if (toggle_rt) toggle_rt->SetActive(true);
    StartCoroutine(UpdateResolution(curIndex));
}

void ResolutionOption::ToggleDisplayMode(int v) {
    if (_busy) return;
    if (toggle_rt) toggle_rt->SetActive(true);
    if (toggle_full) toggle_full->SetActive(v == 0);
    if (toggle_widow) toggle_widow->SetActive(v == 1);
    // Stored before the coroutine starts, since UpdateResolution reads the mode back from there.
    // The size being previewed is applied along with the mode, which is why the size mark is lit
    // too.
    SerializeManager::DiaplayMode(v);
    StartCoroutine(UpdateResolution(curIndex));
}

// Busy for about 0.8 s, during which Next and both toggles do nothing, so the index can't move
// under a pending change. Mode 0 asks for full screen. An index outside the list skips the resize,
// but the event still goes out.
Routine ResolutionOption::UpdateResolution(int index) {
    _busy = true;
    co_await WaitForSecondsRealtime{0.3f};
    if (index >= 0 && index < static_cast<int>(rs.size())) {
        const Resolution& r = rs[static_cast<size_t>(index)];
        Display::SetResolution(r.width, r.height, SerializeManager::DiaplayMode() == 0);
    }
    // The event waits half a second after the request, so listeners measure the screen once the
    // new size has had time to take effect.
    co_await WaitForSecondsRealtime{0.5f};
    KeshEventCenter::PostEvent("UpdateAdaption");
    _busy = false;
}

}  // namespace kesh

KESH_TYPE(kesh::UI_OptionView) {
    using V = kesh::UI_OptionView;
    KESH_FIELDS(V, musicSlider, audioSlider, backT);
    t.Method("ClickBackToMainView", &V::ClickBackToMainView);
}

// ClickToggle and its number are not registered; buttons reach it by the names without an
// argument.
KESH_TYPE(kesh::HintOption) {
    using H = kesh::HintOption;
    KESH_FIELDS(H, hintToggleMark_open, hintToggleMark_close);
    t.Method("ClickOpen", &H::ClickOpen).Method("ClickClose", &H::ClickClose);
}

KESH_TYPE(kesh::LanguageItem) {
    using L = kesh::LanguageItem;
    KESH_FIELDS(L, languageId, label, fontSize, normalColor, selectedColor);
    t.Method("OnClick", &L::OnClick);
}

KESH_TYPE(kesh::LanguageOption) {
    using L = kesh::LanguageOption;
    KESH_FIELDS(L, languageIds, textGroup, label, bgT, au_click);
    t.Method("ClickLanguage", &L::ClickLanguage);
}

KESH_TYPE(kesh::ResolutionOption) {
    using R = kesh::ResolutionOption;
    KESH_FIELDS(R, num_label, num_label2, toggle_rt, toggle_full, toggle_widow);
    t.Method("Next", &R::Next).Method("ToggleResolution", &R::ToggleResolution);
    t.Method("ToggleFull", &R::ToggleFull).Method("ToggleWindow", &R::ToggleWindow).Method("NextAble", &R::NextAble);
}

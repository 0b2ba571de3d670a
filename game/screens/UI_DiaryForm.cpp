/*
 * Runs the diary window from opening to closing. OnShowIng takes the character and the wanted
 * entry, Init builds the entry list of the saved chapter and plays the opening animation, and the
 * end of that animation shows the first page. Paging only moves currentIndex; ShowEntry then loads
 * the page if needed and starts RevealPage, which fades pages in and out. Lock and Loading gate
 * paging and closing, so each path that sets one must also end in clearing it or in closing the
 * window. Pages add themselves to the window's cache when they wake.
 */
#include "game/screens/UI_DiaryForm.h"

#include "engine/core/Debug.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "framework/tween/shortcuts/KeshTweenModuleUI.h"
#include "game/screens/UI_Coin.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/AlertWindow.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

using KeshGame::Tween::KeshTweenModuleUI;

namespace {

void PlaySound(const std::string& id) {
    if (id.empty()) return;
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayAudio(id);
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (!graphic) return;
    Color c = graphic->color;
    c.a = alpha;
    graphic->color = c;
}

void SetActive(Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

// The cast yields null both for a null pointer and for a transform that is not a RectTransform,
// and either is passed over.
void Anchor(Transform* t, Vector2 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(t)) rect->anchoredPosition = position;
}

std::unique_ptr<SpineEntity> EntityOf(Component* skeleton) { return skeleton ? std::make_unique<SpineEntity>(skeleton) : nullptr; }

// A missing translation shows the id itself rather than an empty text.
std::string Localised(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(id); }

}  // namespace

// ---- pages --------------------------------------------------------------------------------------

void DiaryPage::OnAwake() {
    BaseObject::OnAwake();
    UI_DiaryForm* window = GetComponentInParent<UI_DiaryForm>(true);
    // `id` and `Id` differ only in case but have separate uses: `id` is what OnEnabled marks as
    // read, `Id` is what CachedPage searches by.
    id = window ? window->currentDiaryId : std::string();
    gender = UI_Coin::StoredGender();
    if (!canvasGroup) {
        CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
        canvasGroup = Ptr<CanvasGroup>(group ? group : gameObject()->AddComponent<CanvasGroup>());
    }
    if (window) {
        // The page joins the cache at most once. Clearing Loading afterwards is the signal
        // LoadPage checks to learn that the page really woke.
        bool cached = false;
        for (const Ptr<DiaryPage>& page : window->pages) cached = cached || page.get() == this;
        if (!cached) window->pages.push_back(Ptr<DiaryPage>(this));
        window->Loading = false;
    }
    const std::string& name = gameObject()->name;
    // The prefix "Diary_" is six characters long, and taking just five after it drops any suffix:
    // "Diary_1931G(Clone)" gives "1931G". A name of six characters or fewer leaves Id empty.
    Id = name.size() > 6 ? name.substr(6, 5) : std::string();
    // Pages start transparent, because RevealPage fades from the alpha it finds.
    canvasGroup->alpha = 0;
}

void DiaryPage::OnEnabled() {
    BaseObject::OnEnabled();
    DiarySaveManager::Instance().ReadDiary(id, gender);
}

// ---- the window ---------------------------------------------------------------------------------

UI_DiaryForm::UI_DiaryForm() = default;
UI_DiaryForm::~UI_DiaryForm() = default;

void UI_DiaryForm::OnAwake() {
    UI_FormWindow::OnAwake();
    // Registered from waking to destruction rather than while shown, so a chapter change also
    // empties the cache of a closed window.
    GameEventCenter::AddListener(EventId::IntoNextChapter, EventHandle<>(this, &UI_DiaryForm::ClearPages));
}

void UI_DiaryForm::OnDestroyed() {
    GameEventCenter::RemoveListener(EventId::IntoNextChapter, EventHandle<>(this, &UI_DiaryForm::ClearPages));
    UI_FormWindow::OnDestroyed();
}

GameObject* UI_DiaryForm::TweenTarget() {
    if (!childPhone)
        if (Transform* empty = transform()->Find("Empty")) childPhone = Ptr<GameObject>(empty->gameObject());
    return childPhone ? childPhone.get() : UI_FormWindow::TweenTarget();
}

void UI_DiaryForm::ClearPages() {
    // A cached page may have been destroyed elsewhere, in which case its pointer is null and only
    // the list entry goes.
    for (const Ptr<DiaryPage>& page : pages)
        if (page) Destroy(page->gameObject());
    pages.clear();
}

DiaryPage* UI_DiaryForm::CachedPage(const std::string& entryId) const {
    for (const Ptr<DiaryPage>& page : pages)
        if (page && page->Id == entryId) return page.get();
    return nullptr;
}

// Null when the character's skeleton field was not set, so callers test the result.
SpineEntity* UI_DiaryForm::Phone() const { return _gender == Gender::girl ? _gSpineEntity.get() : _bSpineEntity.get(); }

void UI_DiaryForm::OnShowIng(const ScreenArgs& args) {
    UI_FormWindow::OnShowIng(args);
    _gender = UI_Coin::StoredGender();
    // The entry id is the second argument. The pointer form of any_cast gives null instead of
    // throwing when the slot holds another type, and the id then stays empty, which makes Init
    // open at the first entry.
    const auto* id = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
    currentDiaryId = id ? *id : std::string();
    Init();
    KeshEventCenter::PostEvent("OnWindowOpen");
}

void UI_DiaryForm::OnShowed() {
    UI_FormWindow::OnShowed();
    OpenPageBtn();
}

void UI_DiaryForm::InitPhone() {
    if (phoneReady) return;
    // Set before the work, so the phone is built at most once, even when the template could not be
    // loaded.
    phoneReady = true;
    if (Transform* bottom = transform()->Find("Diary/Child/Bottom"))
        if (GameObject* phone = GUIControl::LoadInstancePrefab(phoneTemplate, bottom)) {
            phone->transform()->SetLocalScale({1, 1, 1});
            Anchor(phone->transform(), {0, 0});
            Component* skeleton = phone->GetComponentInChildren<SkeletonGraphic>(true);
            _phoneBgSe = EntityOf(skeleton);
        }
    SetActive(transform()->Find("Diary/pc"), false);
    SetActive(transform()->Find("Diary/phone"), true);
    if (!button_Next) button_Next = Ptr<Transform>(transform()->Find("Diary/phone/next"));
    if (!button_Last) button_Last = Ptr<Transform>(transform()->Find("Diary/phone/last"));
    backButton = Ptr<Transform>(transform()->Find("Diary/phone/back"));
    if (!backButtonImage)
        if (Transform* bg = transform()->Find("Diary/phone/back/bg")) backButtonImage = Ptr<Graphic>(bg->GetComponent<Graphic>());
    diaryG = Ptr<Transform>(transform()->Find("Diary/Child/DiaryG"));
    Anchor(transform()->Find("Diary"), {0, -20});
}

// For "C3-S2-G" the test is not plain equality: entries filed under "C3-S1-G" pass, and so does
// the key "1931G" whatever its chapter. Every other chapter keeps exactly its own entries. Book
// order is preserved, and paging depends on it because currentIndex steps through this list.
std::vector<DiaryData> UI_DiaryForm::ChapterEntries(const OrderedDict<DiaryData>& book, const std::string& chapter) {
    std::vector<DiaryData> kept;
    for (const auto& [key, entry] : book) {
        // The second part of the girl's third chapter reads on from its first part.
        bool keep = chapter == "C3-S2-G" ? entry.chapter == "C3-S1-G" || key == "1931G" : entry.chapter == chapter;
        if (keep) kept.push_back(entry);
    }
    return kept;
}

void UI_DiaryForm::Init() {
    InitPhone();
    bool girl = _gender == Gender::girl;
    const char* shown = girl ? "Girl" : "Boy";
    const char* hidden = girl ? "Boy" : "Girl";
    // Each character has its own button image, so both are looked up at every Init and not just
    // when unset; OpenPageBtn and PlayCloseAnim then fade the right pair.
    if (Transform* next = transform()->Find(std::string("Diary/phone/next/bg") + shown))
        nextImage = Ptr<Graphic>(next->GetComponent<Graphic>());
    if (Transform* last = transform()->Find(std::string("Diary/phone/last/bg") + shown))
        lastImage = Ptr<Graphic>(last->GetComponent<Graphic>());
    SetActive(transform()->Find(std::string("Diary/phone/next/bg") + shown), true);
    SetActive(transform()->Find(std::string("Diary/phone/last/bg") + shown), true);
    SetActive(transform()->Find(std::string("Diary/phone/next/bg") + hidden), false);
    SetActive(transform()->Find(std::string("Diary/phone/last/bg") + hidden), false);
    Anchor(backButton.get(), girl ? Vector2{1306, 550} : Vector2{1285, 450});

    Lock = false;
    Loading = false;
    if (!_bSpineEntity) _bSpineEntity = EntityOf(bAnim.get());
    if (!_gSpineEntity) _gSpineEntity = EntityOf(gAnim.get());

    diaryDict.clear();
    diaryIndexList.clear();
    std::string chapter = WindowsLevelManager::Instance().SaveChapter().value_or("");
    // Without a book the list stays empty as cleared above; currentIndex is then 0 and ShowEntry
    // returns at its range check.
    if (const OrderedDict<DiaryData>* book = DiarySaveManager::Instance().GetDiaryDict(_gender)) diaryDict = ChapterEntries(*book, chapter);
    // Stays 0 when the wanted entry is not in the list. With entries 1908B, 1910B and 1911B and
    // currentDiaryId "1910B" it becomes 1. As ShowEntry keeps currentDiaryId up to date, running
    // Init again returns to the entry being read.
    currentIndex = 0;
    for (size_t i = 0; i < diaryDict.size(); ++i) {
        diaryIndexList.push_back(diaryDict[i].id);
        if (diaryDict[i].id == currentDiaryId) currentIndex = static_cast<int>(i);
    }

    if (bAnim) bAnim->gameObject()->SetActive(!girl);
    if (gAnim) gAnim->gameObject()->SetActive(girl);

    // Held until `opened` runs, so neither paging nor closing can start during the opening
    // animation.
    Lock = true;
    PlaySound(openAudioId);
    if (_phoneBgSe) _phoneBgSe->ChangeSkin(girl ? "G" : "B");
    if (SpineEntity* phone = Phone()) phone->PlayAnimation("hide", false);
    if (girl) Anchor(diaryG.get(), {0, 4.5f});
    // Shared by the animated and the immediate path. The first page is requested only here, once
    // the phone is open.
    auto opened = [this] {
        if (_phoneBgSe) _phoneBgSe->PlayAnimation("loop-open", true);
        SetText();
        Lock = false;
    };
    // Only a skeleton with a controller can report completion. Without one `opened` is called
    // directly, or Lock would stay set and the window would ignore input.
    if (_phoneBgSe && _phoneBgSe->Controller())
        _phoneBgSe->PlayAnimation("act-open", false, SpineCompleteCallback(this, "Opened", opened));
    else
        opened();
}

// Loading works as a handshake: it is set here and cleared by DiaryPage::OnAwake, either while the
// instance is made or when it is activated below. If it is still set after both, no usable page
// exists.
void UI_DiaryForm::LoadPage(const std::string& entryId) {
    Loading = true;
    PrefabReaderController* reader = PrefabReaderController::GetPrefabController(pageReader);
    // The parent has to lie inside this window, because the page finds the window through its
    // parents in order to join the cache and clear Loading.
    GameObject* made = reader ? reader->GetPrefabInstance("Diary_" + entryId, child ? child->transform() : transform()) : nullptr;
    // A page that did not wake (an inactive template) wakes when it is shown.
    if (made && Loading && made->GetComponent<DiaryPage>()) made->SetActive(true);
    if (Loading) {
        // Without its page the window would wait for ever and could not be closed.
        Debug::LogError("UI_DiaryForm: no diary page Diary_" + entryId);
        Loading = false;
    }
}

void UI_DiaryForm::ShowEntry(bool turn) {
    // Also covers an empty list, where index 0 is already out of range.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(diaryIndexList.size())) return;
    // Must be set before LoadPage, since a waking page copies this value as the entry it will mark
    // as read.
    currentDiaryId = diaryIndexList[static_cast<size_t>(currentIndex)];
    if (!CachedPage(currentDiaryId)) LoadPage(currentDiaryId);
    StartCoroutine(RevealPage(turn));
}

// Without a turn the wanted page fades in over 0.2 seconds and the others vanish at once. With a
// turn the others fade out over 0.1 seconds, and the wanted page waits for the phone's animation
// before it fades in.
Routine UI_DiaryForm::RevealPage(bool turn) {
    while (Loading) co_await NextFrame{};
    // Iterates over a copy, because activating a page can wake it and a waking page may append to
    // `pages`, which would invalidate the loop's iterators.
    std::vector<Ptr<DiaryPage>> cached = pages;
    for (const Ptr<DiaryPage>& page : cached) {
        if (!page) continue;
        CanvasGroup* group = page->canvasGroup.get();
        if (page->Id == currentDiaryId) {
            if (!turn) {
                page->gameObject()->SetActive(true);
                if (group) KeshTweenModuleUI::TweenFade(group, 0.2f, group->alpha, 1);
                continue;
            }
            if (!group) {
                page->gameObject()->SetActive(true);
                continue;
            }
            // Held hidden while the phone turns its page; active from now, so its fade runs.
            float hold = _gender == Gender::girl ? 0.86f : 0.64f;
            Ptr<DiaryPage> shown = page;
            page->gameObject()->SetActive(true);
            // This fade to 0 serves mainly as a timer: a fresh page is already transparent. For
            // the girl the page is fully visible after 0.86 + 0.2 = 1.06 seconds, for the boy
            // after 0.64 + 0.2 = 0.84.
            KeshTweener* fade = KeshTweenModuleUI::TweenFade(group, hold, group->alpha, 0);
            // Captures a Ptr, which is tested on arrival because the page may be destroyed during
            // the wait, for instance by ClearPages.
            auto reveal = [shown] {
                if (!shown) return;
                shown->gameObject()->SetActive(true);
                if (CanvasGroup* g = shown->canvasGroup.get()) KeshTweenModuleUI::TweenFade(g, 0.2f, 0, 1);
            };
            // When no tween could be made nothing would call back, so the page is revealed at
            // once.
            if (fade)
                fade->AddOnFinished(TweenCallback(page.get(), "Reveal", reveal), true);
            else
                reveal();
        } else if (!turn) {
            page->gameObject()->SetActive(false);
            // Reset so that the page's next reveal starts from transparent again.
            if (group) group->alpha = 0;
        } else if (page->gameObject()->activeSelf()) {
            Ptr<DiaryPage> hidden = page;
            auto hide = [hidden] {
                if (hidden) hidden->gameObject()->SetActive(false);
            };
            KeshTweener* fade = group ? KeshTweenModuleUI::TweenFade(group, 0.1f, group->alpha, 0) : nullptr;
            if (fade)
                fade->AddOnFinished(TweenCallback(page.get(), "Hide", hide), true);
            else
                hide();
        }
    }
}

void UI_DiaryForm::UpdateButtons() {
    // Converted to int because size() is unsigned: for an empty list count - 1 must be -1, which
    // hides the next button, and not a huge wrapped value. With three entries, index 0 shows only
    // next, 1 shows both and 2 shows only last.
    int count = static_cast<int>(diaryIndexList.size());
    SetActive(button_Last.get(), currentIndex > 0);
    SetActive(button_Next.get(), currentIndex < count - 1);
}

void UI_DiaryForm::PlayPageAnim(bool forward) {
    Lock = true;
    SpineEntity* phone = Phone();
    // No completion would arrive without a controller, so the lock is released here and paging
    // goes on without the animation.
    if (!phone || !phone->Controller()) {
        Lock = false;
        return;
    }
    phone->PlayAnimation(forward ? "Phone/act-next" : "Phone/act-previous", false, SpineCompleteCallback(this, "PageTurned", [this] {
                             if (SpineEntity* p = Phone()) p->PlayAnimation("hide", false);
                             Lock = false;
                         }));
}

void UI_DiaryForm::ClickToNextPage() {
    if (Lock || Loading || currentIndex >= static_cast<int>(diaryIndexList.size()) - 1) return;
    // The index moves first because ChangePage and UpdateButtons both read it. PlayPageAnim comes
    // after them and holds Lock until the turn has finished, which blocks further clicks
    // meanwhile.
    ++currentIndex;
    ChangePage();
    UpdateButtons();
    PlayPageAnim(true);
    PlaySound(pageAudioId);
}

void UI_DiaryForm::ClickToLastPage() {
    // Mirrors ClickToNextPage; the index never drops below 0.
    if (Lock || Loading || currentIndex <= 0) return;
    --currentIndex;
    ChangePage();
    UpdateButtons();
    PlayPageAnim(false);
    PlaySound(pageAudioId);
}

void UI_DiaryForm::OpenPageBtn() {
    SetAlpha(nextImage.get(), 0);
    SetAlpha(lastImage.get(), 0);
    UpdateButtons();
    bool hasNext = currentIndex < static_cast<int>(diaryIndexList.size()) - 1;
    if (Graphic* last = lastImage.get()) {
        // At the first entry the button itself is hidden, so a fade would not be seen. Its image
        // is made opaque right away, because later paging only toggles the button's object and
        // does not touch the alpha.
        if (currentIndex == 0)
            SetAlpha(last, 1);
        else
            KeshTweenModuleUI::TweenFade(last, 0.3f, 0, 1);
    }
    if (Graphic* next = nextImage.get()) {
        // The same holds for the last entry: the image is left opaque, ready for when paging back
        // shows the button again.
        if (hasNext)
            KeshTweenModuleUI::TweenFade(next, 0.3f, 0, 1);
        else
            SetAlpha(next, 1);
    }
    if (Graphic* back = backButtonImage.get()) KeshTweenModuleUI::TweenFade(back, 0.3f, 0, 1);
}

void UI_DiaryForm::PlayCloseAnim() {
    if (Lock || Loading || !IsOpened()) return;
    // Makes a second back press or click do nothing. The closing steps here leave it set; Init
    // clears it at the next opening.
    Lock = true;
    for (Graphic* g : {nextImage.get(), lastImage.get(), backButtonImage.get()})
        if (g) KeshTweenModuleUI::TweenFade(g, 0.3f, g->color.a, 0);
    DiaryPage* page = CachedPage(currentDiaryId);
    CanvasGroup* group = page ? page->canvasGroup.get() : nullptr;
    KeshTweener* fade = group ? KeshTweenModuleUI::TweenFade(group, 0.2f, group->alpha, 0) : nullptr;
    // With no page or nothing to fade, closing cannot hang on a tween's end and goes ahead
    // immediately.
    if (!fade) {
        if (page) page->gameObject()->SetActive(false);
        Close();
        return;
    }
    // The page is held as a Ptr since it may be gone when the fade ends; the window must still
    // close then.
    Ptr<DiaryPage> shown(page);
    fade->AddOnFinished(TweenCallback(this, "Close",
                                      [this, shown] {
                                          if (shown) shown->gameObject()->SetActive(false);
                                          Close();
                                      }),
                        true);
}

void UI_DiaryForm::Close() {
    PlaySound(closeAudioId);
    // Carries the window's own character, by which UI_Diary::OnDiaryWindowClosed decides whether
    // the red dot goes down or stays.
    KeshEventCenter::PostEvent("OnDiaryClosed", _gender);
    if (SpineEntity* phone = Phone()) phone->PlayAnimation("hide", false);
    if (_phoneBgSe) _phoneBgSe->PlayAnimation("act-close", false);
    CloseScreen();
}

void UI_DiaryForm::OnClosing() {
    UI_FormWindow::OnClosing();
    KeshEventCenter::PostEvent("OnWindowClose");
    // Writes one status per id, for example under "DiaryWindow1908B". The ids come from the save
    // manager's read list for this character, not from the entries listed in the window.
    for (const std::string& id : DiarySaveManager::Instance().GetAllReadDiary(_gender))
        DiaryStatusSaveManager::Instance().SetStatus("DiaryWindow" + id, 2, true);
}

void UI_DiaryForm::OnClosed() {
    UI_FormWindow::OnClosed();
    // Leaves images and buttons hidden, so the next opening does not show them before OpenPageBtn
    // brings them in.
    SetAlpha(nextImage.get(), 0);
    SetAlpha(lastImage.get(), 0);
    SetActive(button_Next.get(), false);
    SetActive(button_Last.get(), false);
}

// ---- the chapter-end control --------------------------------------------------------------------

void DiaryChangeCharpter::ClickChangeToNextCharpter() {
    // The lambda captures nothing, so it does not depend on this control, whose window is closed
    // by the first step of the answer.
    AlertWindow::Show(Localised("UI_NextChapter"), AlertButtonType::confirmAndCancel, [] {
        GUIControl::CloseAllWindows();
        VellicorGameManager::SetStory();
        Debug::Log("通过日记切换关卡");
        // The delay is tied to the KeshManager rather than to this control for the same reason.
        // Story state is set at once; play state and the level change follow after storyDelay, one
        // second.
        Scheduler::Delay(storyDelay, Ptr<Object>(KeshManager::Current()), [] {
            VellicorGameManager::SetPlay();
            // Fetched again, because the manager is looked up at the time the delay ends.
            if (KeshManager* root = KeshManager::Current()) root->GotoLevel("LevelStory");
        });
    });
}

void DiaryChangeCharpter::ThankYouWindow() {
    // Closed before the question is asked, not on confirmation, so declining does not lead back to
    // the diary. In the reverse order the alert itself could be the current window.
    GUIControl::CloseCurrentWindow();
    AlertWindow::Show(Localised("UI_ThankYou"), AlertButtonType::confirmAndCancel, [] {
        Debug::Log("返回主菜单");
        GUIControl::ChangeView(ScreenName::Menu);
    });
}

}  // namespace kesh

KESH_TYPE(kesh::DiaryPage) { KESH_FIELDS(kesh::DiaryPage, canvasGroup); }
KESH_TYPE(kesh::UI_DiaryForm) {
    using kesh::UI_DiaryForm;
    // childPhone and the button fields may be preset; TweenTarget and InitPhone search by path
    // only for those left empty. nextImage and lastImage are replaced by Init whenever the
    // character's own image is found.
    KESH_FIELDS(UI_DiaryForm, button_Next, button_Last, nextImage, lastImage, backButtonImage, bAnim, gAnim, openAudioId, closeAudioId,
                pageAudioId, childPhone);
    t.Method("ClickToNextPage", &UI_DiaryForm::ClickToNextPage)
        .Method("ClickToLastPage", &UI_DiaryForm::ClickToLastPage)
        .Method("PlayCloseAnim", &UI_DiaryForm::PlayCloseAnim)
        .Method("Init", &UI_DiaryForm::Init);
}
KESH_TYPE(kesh::DiaryChangeCharpter) {
    t.Method("ClickChangeToNextCharpter", &kesh::DiaryChangeCharpter::ClickChangeToNextCharpter)
        .Method("NextChapter", &kesh::DiaryChangeCharpter::NextChapter)
        .Method("ThankYouWindow", &kesh::DiaryChangeCharpter::ThankYouWindow);
}

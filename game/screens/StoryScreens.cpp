/*
 * Runs the screens between chapters and at the end of the game: the chapter title card, the
 * skippable story view, the ending window, the credits and the mini-game view. The title card
 * turns the saved chapter into a plan, plays a card or shows a background, then starts a new game
 * or steps to the next chapter. The ending window steps aside for other windows and leads to the
 * credits, which show names one by one and return to the menu. Delayed work goes through timers,
 * Invoke and coroutines, so much of the code guards against objects that are gone or calls that
 * come twice.
 */
#include "game/screens/StoryScreens.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/display/CameraFade.h"
#include "framework/core/input/KeshInputManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/util/DOTimer.h"
#include "framework/data/SaveDataManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "framework/media/skeleton/SpineAnimControl.h"
#include "framework/media/skeleton/SpineEntity.h"
#include "game/progression/ChapterLevel.h"
#include "game/progression/Flows.h"
#include "game/progression/GameController.h"
#include "game/screens/LoadingTip.h"
#include "game/screens/UI_MainMenuView.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/PlayerData.h"
#include "game/world/WorldServices.h"
#include "kits/service/Visitor.h"

namespace kesh {

using Keshgame::SaveDataManager;

namespace {

void SetGlobal(const std::string& key, int value) {
    // Without a global save the write is dropped and GlobalInt answers 0, so such a step looks as
    // if it had never been taken.
    if (SaveDataManager::HasGlobal()) SaveDataManager::Global().SetInt(key, value);
}

int GlobalInt(const std::string& key) { return SaveDataManager::HasGlobal() ? SaveDataManager::Global().GetInt(key) : 0; }

void ChangeToGameView() {
    KeshSetting* setting = KeshSetting::Instance();
    if (setting && !setting->gameView.empty()) GUIControl::ChangeView(setting->gameView);
}

bool ChineseShown() {
    LanguageId language = LocalizationManager::CurrentLanguage();
    return language == LanguageId::Chinese || language == LanguageId::ChineseTraditional;
}

}  // namespace

// ---- chapter title card ---------------------------------------------------------------------------

std::optional<TitleCardPlan> Chapter_Quillane::PlanFor(const std::string& saved) {
    // Matches both endings of an id: either("C1-S1-") accepts "C1-S1-B" and "C1-S1-G".
    auto either = [&](const char* id) { return saved == std::string(id) + "B" || saved == std::string(id) + "G"; };
    if (saved.empty()) return TitleCardPlan{"C1S1", 0, 1.8f, {}, "", ""};
    if (either("C1-S1-")) return TitleCardPlan{"C2S1", 1, 1.5f, {"C2S1"}, "C2-S1-G", "C1S1"};
    // For "C2-S1-B" OnStart loads slot "C3S1" and plays card 2 with a 1.7 second fade. A new game
    // then clears the keys "C3S1" and "C3S2" and starts "C3-S1-G"; otherwise the step is recorded
    // under "C2S1".
    if (either("C2-S1-")) return TitleCardPlan{"C3S1", 2, 1.7f, {"C3S1", "C3S2"}, "C3-S1-G", "C2S1"};
    if (saved == "C3-S2-G") return TitleCardPlan{"C4S1", 3, 1.5f, {"C4S1"}, "C4-S1-G", "C3S2"};
    // Card -1 and an empty slot mean that no save is loaded and no card played: OnStart shows the
    // background and takes the step after half a second.
    if (either("C3-S1-")) return TitleCardPlan{"", -1, 0, {}, "", "C3S1"};
    if (either("C4-S1-")) return TitleCardPlan{"", -1, 0, {}, "", "C4S1"};
    return std::nullopt;
}

Chapter_Quillane::Chapter_Quillane() = default;
Chapter_Quillane::~Chapter_Quillane() = default;

void Chapter_Quillane::OnStart() {
    if (cameraFade) cameraFade->DarkToLight(0);
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopBgm();
    std::string saved = WindowsLevelManager::Instance().SaveChapter().value_or("");
    std::optional<TitleCardPlan> found = PlanFor(saved);
    // An unknown chapter ends here with a warning: no save is loaded and no step is scheduled.
    if (!found) {
        Debug::LogWarning("标题卡：没有章节 " + saved);
        return;
    }
    plan = *found;
    // With nothing saved, the first card leads straight into the main game flow, past the step
    // logic and the diary unlock below.
    if (saved.empty()) {
        ChapterSaves::LoadChapterSave("C1S1", true);
        fadeOutTime = plan.fadeOutTime;
        PlayCard(0, &Chapter_Quillane::OnFirstCardComplete);
        PlayerData::Instance().newGaming = false;
        return;
    }
    if (!plan.slot.empty()) ChapterSaves::LoadChapterSave(plan.slot, true);
    if (plan.card >= 0) {
        // Set before PlayCard, which uses fadeOutTime to work out when a still card begins to
        // fade.
        fadeOutTime = plan.fadeOutTime;
        PlayCard(plan.card, &Chapter_Quillane::NextChapterStepA);
    } else {
        if (bg1930) bg1930->SetActive(true);
        // The timer can outlast this object, so it holds a Ptr and tests it before the call.
        Ptr<Chapter_Quillane> self(this);
        DOTimer::Timer(0.5f, [self] {
            if (self) self->NextChapterStepB();
        });
    }
    ChapterSaves::UnlockDiary();
}

// Plays card n and calls `complete` once it is over. Without a skeleton, its controller or an
// animation name, the card is shown still for a set time instead, so a missing animation does not
// block the way to the next chapter.
void Chapter_Quillane::PlayCard(int n, void (Chapter_Quillane::*complete)()) {
    playing = n;
    GameObject* card = n < static_cast<int>(anim.size()) ? anim[static_cast<size_t>(n)].get() : nullptr;
    if (card) card->SetActive(true);
    Component* skeleton = card ? SpineAnimControl::SkeletonComponentOf(card->transform()) : nullptr;
    if (skeleton) _spineEntity = std::make_unique<SpineEntity>(skeleton);
    std::string name = n < static_cast<int>(animNames.size()) ? animNames[static_cast<size_t>(n)] : std::string();
    if (_spineEntity && _spineEntity->Controller() && !name.empty()) {
        // The listener goes on before playback starts, so that an early "fadeout" event is not
        // missed.
        _spineEntity->AddAnimationEventListener(SpineEventHandle(this, &Chapter_Quillane::HandleEvent));
        _spineEntity->PlayAnimation(name, false, SpineCompleteCallback(this, complete));
        return;
    }
    // A still card: shown for a while, faded out in step with its end.
    Ptr<Chapter_Quillane> self(this);
    // With 3 seconds still and a fade of 1.8, darkening starts at 1.2 and completion comes at 3,
    // just as the screen is dark. If the fade is longer than the still time, it starts at once and
    // completion does not wait for it.
    float still = std::max(0.0f, stillCardSeconds);
    DOTimer::Timer(std::max(0.0f, still - fadeOutTime), [self] {
        if (self) self->FadeOut();
    });
    DOTimer::Timer(still, [self, complete] {
        if (self) (self.get()->*complete)();
    });
}

void Chapter_Quillane::HandleEvent(const SpineEventData& data) {
    if (data.eventName == "fadeout") FadeOut();
}

void Chapter_Quillane::FadeOut() {
    if (cameraFade) cameraFade->LightToDark(fadeOutTime);
}

void Chapter_Quillane::OnFirstCardComplete() {
    // Resets the step of the first chapter, so that StepTaken later sees it as not yet taken and
    // asks for the data to be deleted.
    SetGlobal("C1S1", 0);
    Visitor::Flow().Change<FlowMainGame>();
}

void Chapter_Quillane::StepTaken(const std::string& key) {
    // Read before the key is set below. The first time through "C1S1" the value is 0 and
    // deleteData is true; then 1 is stored, and a repeat passes false and keeps the data.
    bool deleteData = GlobalInt(key) != 1;
    // A function set in nextChapter() takes the place of the game controller's own step.
    if (nextChapter())
        nextChapter()(deleteData);
    else
        GameController::Instance().NextChapter(deleteData);
    SetGlobal(key, 1);
    ChangeToGameView();
}

void Chapter_Quillane::NextChapterStepA() {
    if (PlayerData::Instance().newGaming) {
        // Clearing the keys makes the coming chapters count as not taken, so their next StepTaken
        // deletes old data again.
        for (const std::string& key : plan.newGameKeys) SetGlobal(key, 0);
        OnNewGame(plan.newGameChapter);
    } else {
        StepTaken(plan.stepKey);
    }
}

void Chapter_Quillane::NextChapterStepB() { StepTaken(plan.stepKey); }

void Chapter_Quillane::OnNewGame(const std::string& chapterId) {
    PlayerData::Instance().newGaming = false;
    GUIControl::CleanUICache();
    ChangeToGameView();
    if (KeshSetting* setting = KeshSetting::Instance()) GUIControl::CleanView(setting->menuView);
    LoadingTip::Open(0.2f);
    // Added before the scene change is requested, so that the end of loading cannot be missed. The
    // handler is bound to no object, as this one may be gone with its scene by then.
    if (KeshManager* root = KeshManager::Current()) root->onLoadComplete.Add(Delegate<void()>(&Chapter_Quillane::OnNewGameLoaded));
    // Must come before the load: OnNewGameLoaded reads this index to choose the year it enters.
    WindowsLevelManager::Instance().ResetSaveSliderIndexToZero();
    Gender gender = Gender::boy;
    if (LevelChangeController* change = LevelChangeController::instance()) change->ChangeChapterSceneByName(chapterId, gender);
}

void Chapter_Quillane::OnNewGameLoaded() {
    // The strip rebuilds itself on the loaded chapter; without one the stored place is shown.
    if (!WorldServices::Strip())
        if (ChapterLevel* chapter = ChapterLevel::CurrentChapterCtl())
            chapter->EnterYear(std::max(0, WindowsLevelManager::Instance().SaveSliderIndex()));
    // Closes the tip that OnNewGame opened, whichever way the chapter was set up.
    LoadingTip::Close(1.0f);
}

// ---- story view -----------------------------------------------------------------------------------

void UI_StoryView::OnShowed() { KeshInputManager::OnFingerTap().Add(KeshInputManager::FingerTapEventHandler(this, &UI_StoryView::OnTap)); }

void UI_StoryView::OnClosed() {
    KeshInputManager::OnFingerTap().Remove(KeshInputManager::FingerTapEventHandler(this, &UI_StoryView::OnTap));
    CloseSkipBtn();
}

void UI_StoryView::OnDestroyed() {
    // A hide still pending must not reach a destroyed view.
    CancelInvoke("CloseSkipBtn");
    KeshView::OnDestroyed();
}

void UI_StoryView::OnTap(int, Vector2, int) {
    // Taps while the button is visible do nothing, so they do not extend its time on screen.
    if (!isSkipBtnShow) ShowSkipBtn();
}

void UI_StoryView::ShowSkipBtn() {
    isSkipBtnShow = true;
    if (skipObj) skipObj->SetActive(true);
    Invoke("CloseSkipBtn", delayClose);
}

void UI_StoryView::CloseSkipBtn() {
    // Also called directly, before the delay is over; a timer left running would then cut short
    // the next showing.
    CancelInvoke("CloseSkipBtn");
    isSkipBtnShow = false;
    if (skipObj) skipObj->SetActive(false);
}

void UI_StoryView::ClickSkipBtn() {
    if (isSkipBtnShow) SkipStory();
}

// ---- ending window --------------------------------------------------------------------------------

bool UI_EndingWindow::OtherWindowShown() const {
    const std::vector<std::string>& shown = GUIControl::CurrentWindowList();
    // This window's own name is left out, as otherwise it would count itself and keep waiting.
    return std::any_of(shown.begin(), shown.end(), [this](const std::string& name) { return name != screenName; });
}

void UI_EndingWindow::OnShowIng(const ScreenArgs& args) {
    KeshWindow::OnShowIng(args);
    if (!OtherWindowShown()) return;
    // Subscribes once even if the window is shown again while waiting; a second handler would
    // outlive the single removal in StopWaiting.
    if (!waiting) KeshScreen::On_ClosedHandle().Add(Delegate<void(KeshScreen*)>(this, &UI_EndingWindow::OnScreenClosed));
    waiting = true;
    CloseScreen();
}

void UI_EndingWindow::OnScreenClosed(KeshScreen* closed) {
    // Runs for each screen that closes. The window's own closing, which began the wait, is
    // ignored; with two other windows open, the first one to close changes nothing and the second
    // brings this window back.
    if (closed == this || OtherWindowShown()) return;
    // The wait ends before the window opens, so that OnShowIng starts from a clean state and can
    // subscribe again if another window has appeared.
    StopWaiting();
    GUIControl::OpenWindow(screenName);
}

void UI_EndingWindow::StopWaiting() {
    if (!waiting) return;
    waiting = false;
    KeshScreen::On_ClosedHandle().Remove(Delegate<void(KeshScreen*)>(this, &UI_EndingWindow::OnScreenClosed));
}

void UI_EndingWindow::OnDestroyed() {
    // Drops the handler, which would otherwise still point at this object after its destruction.
    StopWaiting();
    KeshWindow::OnDestroyed();
}

void UI_EndingWindow::ShowPauseWindow() {
    // Despite its name, this closes the ending window and starts the credits flow.
    CloseScreen();
    Visitor::Flow().Change<FlowCurtainCall>();
}

// ---- end credits ----------------------------------------------------------------------------------

void UI_CurtainCallView::OnShowIng(const ScreenArgs&) {
    KeshInputManager::OnFingerTap().Add(KeshInputManager::FingerTapEventHandler(this, &UI_CurtainCallView::OnTap));
    if (_cg) _cg->alpha = 0;
    // The view can be shown more than once, so progress and flags start over. _busy in particular
    // has to be false before CheckPlay below, which returns at once when it is set.
    curNameIndex = 0;
    _busy = false;
    backing = false;
    CloseSkipBtn();
    bool chinese = ChineseShown();
    if (Transform* cn = transform()->Find("Bg/title/CN")) cn->gameObject()->SetActive(chinese);
    if (Transform* en = transform()->Find("Bg/title/EN")) en->gameObject()->SetActive(!chinese);
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(0.5f);
    CheckPlay();
}

void UI_CurtainCallView::OnClosing() {
    KeshInputManager::OnFingerTap().Remove(KeshInputManager::FingerTapEventHandler(this, &UI_CurtainCallView::OnTap));
    CloseSkipBtn();
}

void UI_CurtainCallView::OnDestroyed() {
    CancelInvoke();
    KeshView::OnDestroyed();
}

// Each step of the credits passes through here: it starts PlayTip for the current name, and
// PlayTip calls back after advancing the index. Past the last name, or with an empty list, the
// return to the menu follows a second later.
void UI_CurtainCallView::CheckPlay() {
    if (_busy) return;
    int count = static_cast<int>(namelist.size());
    if (curNameIndex < count) {
        StartCoroutine(PlayTip(namelist[static_cast<size_t>(curNameIndex)], curNameIndex == count - 1));
    } else {
        Invoke("BackMenu", 1.0f);
    }
}

// Moves the alpha from its present value to `to` in unscaled time, so a changed time scale does
// not affect it. The group is tested again after each wait because it may be destroyed meanwhile.
// With zero seconds the loop is passed over and the end value is set directly.
Routine UI_CurtainCallView::Fade(float to, float seconds) {
    if (!_cg) co_return;
    float from = _cg->alpha;
    for (float t = 0; t < seconds;) {
        co_await NextFrame{};
        if (!_cg) co_return;
        t += Time::unscaledDeltaTime();
        _cg->alpha = from + (to - from) * std::min(1.0f, t / seconds);
    }
    _cg->alpha = to;
}

Routine UI_CurtainCallView::PlayTip(std::string nameId, bool last) {
    _busy = true;
    if (label) {
        label->text = LocalisedOrId(nameId);
        label->SetVerticesDirty();
    }
    // Taken before the fade-in, so the 3 seconds include its 0.5. A name then fades for 0.5 and
    // pauses for 0.5, about 4 seconds in all; the last one stays visible for 1 more second
    // instead. Three names and the final delay take about 13 seconds.
    float start = Time::unscaledTime();
    co_await Fade(1, 0.5f);
    while (Time::unscaledTime() - start < 3.0f - 1e-4f) co_await NextFrame{};
    if (!last) co_await Fade(0, 0.5f);
    co_await WaitForSecondsRealtime{last ? 1.0f : 0.5f};
    // Has to be cleared before CheckPlay, or the next name would not start.
    _busy = false;
    ++curNameIndex;
    CheckPlay();
}

void UI_CurtainCallView::OnTap(int, Vector2, int) {
    if (!isSkipShow) ShowSkipBtn();
}

void UI_CurtainCallView::ShowSkipBtn() {
    isSkipShow = true;
    if (skipObj) skipObj->SetActive(true);
    Invoke("CloseSkipBtn", skipCloseDelay);
}

void UI_CurtainCallView::CloseSkipBtn() {
    CancelInvoke("CloseSkipBtn");
    isSkipShow = false;
    if (skipObj) skipObj->SetActive(false);
}

void UI_CurtainCallView::ClickSkip() {
    // The click counts only while the button is shown.
    if (isSkipShow) BackMenu();
}

void UI_CurtainCallView::BackMenu() {
    // One way back: a skip during the return does not start a second one.
    if (backing) return;
    backing = true;
    // A skip can come while the automatic return is pending; that call is no longer needed.
    CancelInvoke("BackMenu");
    // The flow change is handed to the darkening as its callback; without a KeshManager there is
    // no fade and the menu flow starts at once.
    auto toMenu = [] { Visitor::Flow().Change<FlowMenu>(); };
    if (KeshManager* root = KeshManager::Current())
        root->LightToDark(0.5f, toMenu);
    else
        toMenu();
}

// ---- mini-game view -------------------------------------------------------------------------------

void UI_MGameView::OnStart() {
    // The most recently started view becomes the shared instance.
    instance() = Ptr<UI_MGameView>(this);
    if (!viewGroup) viewGroup = Ptr<CanvasGroup>(gameObject()->GetComponent<CanvasGroup>());
}

void UI_MGameView::Back() { Visitor::Flow().Change<FlowMainGame>(); }

void UI_MGameView::CloseGroup() {
    if (!viewGroup) return;
    // The object stays active and is merely made invisible. Interaction and raycasts are switched
    // off too, since an invisible group would otherwise still catch the touches meant for what
    // lies behind it.
    viewGroup->alpha = 0;
    viewGroup->interactable = false;
    viewGroup->blocksRaycasts = false;
}

}  // namespace kesh

KESH_TYPE(kesh::Chapter_Quillane) {
    using C = kesh::Chapter_Quillane;
    KESH_FIELDS(C, anim, animNames, bg1930, cameraFade, fadeOutTime, stillCardSeconds);
}

KESH_TYPE(kesh::UI_StoryView) {
    using V = kesh::UI_StoryView;
    KESH_FIELDS(V, skipObj, iconLabel, delayClose);
    t.Method("CloseSkipBtn", &V::CloseSkipBtn).Method("ShowSkipBtn", &V::ShowSkipBtn).Method("ClickSkipBtn", &V::ClickSkipBtn);
}

KESH_TYPE(kesh::UI_EndingWindow) { t.Method("ShowPauseWindow", &kesh::UI_EndingWindow::ShowPauseWindow); }

KESH_TYPE(kesh::UI_CurtainCallView) {
    using V = kesh::UI_CurtainCallView;
    KESH_FIELDS(V, skipObj, label, _cg, skipCloseDelay, namelist);
    // CloseSkipBtn and BackMenu are the names this view passes to Invoke, so they must stay the
    // same as those strings.
    t.Method("CloseSkipBtn", &V::CloseSkipBtn).Method("BackMenu", &V::BackMenu).Method("ClickSkip", &V::ClickSkip);
}

KESH_TYPE(kesh::UI_MGameView) {
    KESH_FIELDS(kesh::UI_MGameView, viewGroup);
    t.Method("Back", &kesh::UI_MGameView::Back).Method("CloseGroup", &kesh::UI_MGameView::CloseGroup);
}

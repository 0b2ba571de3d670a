/*
 * Runs the title menu's buttons and the change of chapter slot that comes before a game starts. A
 * click on new game or continue acts directly or opens a chooser, depending on the global keys
 * "ContainsGame" and "CH2"; the chosen number then picks a row of the chapter table. Both routes
 * pass through LoadChapterSave, which works from the current slot id, so edits to the chapter data
 * have to come after it. A new game then fades to the story level, while a continued one hands
 * over to the main game flow, and the music fades out either way.
 */
#include "game/screens/UI_MainMenuView.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Application.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/data/SaveDataManager.h"
#include "framework/data/SaveSlotManager.h"
#include "framework/data/SerializeManager.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/progression/Flows.h"
#include "game/progression/GameController.h"
#include "game/progression/VellicorGameManager.h"
#include "game/screens/VellicorKeshManager.h"
#include "game/progression/VersionData.h"
#include "game/screens/AlertWindow.h"
#include "game/world/levels/WindowsLevelManager.h"
#include "game/world/status/DiarySaveManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "game/world/status/PlayerData.h"
#include "game/world/views/SceneLights.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/service/Visitor.h"

namespace kesh {

using Keshgame::SaveDataManager;
using Keshgame::SaveSlotManager;
using Keshgame::SerializeManager;

std::string LocalisedOrId(const std::string& id) { return LocalizationManager::GetLocalization(id).value_or(id); }

namespace {

// With no global save data these two read as false and 0, so the menu behaves as if no game had
// been played and no chapter were unlocked.
bool GlobalBool(const char* key) { return SaveDataManager::HasGlobal() && SaveDataManager::Global().GetBool(key); }
int GlobalInt(const char* key) { return SaveDataManager::HasGlobal() ? SaveDataManager::Global().GetInt(key) : 0; }

void SetMenuStatus(const std::string& id, int value) {
    GameStatusExtension::SetStatus(StatusParam(SaveType::GameStatus, id, std::to_string(value)));
}

void FadeInAfterLoad() {
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(0.4f);
}

// Runs as the end callback of the fade in StopMusic; a direct call would cut the music off.
void StopBgmNow() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->StopBgm();
}

// Called by LightToDark once the screen is dark, which hides both the closing view and the change
// of level.
void GotoStory() {
    // The title card takes the whole screen: the menu view closes while the screen is dark.
    GUIControl::ChangeView(std::string());
    if (KeshManager* root = KeshManager::Current()) root->GotoLevel("LevelStory");
}

}  // namespace

// ---- chapter slots --------------------------------------------------------------------------------

void ChapterSaves::DeleteChapterSave(const std::string& slotName) {
    // The current id is dropped first. Otherwise the store step at the head of the next
    // LoadChapterSave would name this slot again and write the old progress back into it.
    if (SerializeManager::ChapterSlotId() == slotName) SerializeManager::ChapterSlotId("");
    SaveSlotManager::DeleteSlot(
        slotName, [](const std::string& slot) { Debug::Log("删除成功 " + slot); },
        [](const std::string& slot, const std::string&) { Debug::Log("删除失败 " + slot); });
}

void ChapterSaves::LoadChapterSave(const std::string& slotName, bool writeBack) {
    auto saved = [](const std::string& slot) { Debug::Log("保存成功 " + slot); };
    auto notSaved = [](const std::string& slot, const std::string&) { Debug::Log("保存失败 " + slot); };
    // Has to run before the load, which replaces the working data, and while ChapterSlotId still
    // names the slot being left. With "C1S1" current and "C3S1" chosen, the data goes to "C1S1",
    // "C3S1" is loaded and the id becomes "C3S1" at the end.
    SaveSlotManager::SaveSlot(SerializeManager::ChapterSlotId(), nullptr, saved, notSaved);
    // The title card's lines carry no blank after the word.
    const char* space = writeBack ? "" : " ";
    SaveSlotManager::LoadSlot(
        slotName, [space](const std::string& slot) { Debug::Log(std::string("读取成功") + space + slot); },
        [space](const std::string& slot, const std::string&) { Debug::Log(std::string("读取失败") + space + slot); });
    if (writeBack) SaveSlotManager::SaveSlot(slotName, nullptr, saved, notSaved);
    SerializeManager::ChapterSlotId(slotName);
}

void ChapterSaves::UnlockDiary() {
    SetMenuStatus("0-0-1", 1);
    for (const char* id : {"1-1909B-2", "1-1908B-9", "g_ui_coin_click", "g_ui_diary"}) SetMenuStatus(id, 2);
}

void ChapterSaves::StopMusic() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->FadeOutBgm(1.0f, TweenCallback(&StopBgmNow));
}

// Expects the chosen slot to be loaded already. The fade-in is registered before the darkening
// starts, so it is in place by the time GotoStory asks for the level. The screen takes 0.2 s to
// darken and the music 1 s to fade, so the music is still sounding when the level change begins.
// With no KeshManager the data is still set and the music fades, but no level is requested.
void ChapterSaves::StartNewGame() {
    GameController::Instance().SetNewGameData();
    PlayerData::Instance().newGaming = true;
    if (KeshManager* root = KeshManager::Current()) {
        root->onLoadComplete.Add(Delegate<void()>(&FadeInAfterLoad));
        root->LightToDark(0.2f, &GotoStory);
    }
    StopMusic();
}

// ---- chooser --------------------------------------------------------------------------------------

void MainMenuChapterOption::Start() {
    KeshScreen::On_ShowingHandle().Add(KeshScreen::ScreenHandle(this, &MainMenuChapterOption::OnScreenShowing));
}

// Removal builds a second handle from the same object and method as Start, so the two must stay
// alike for the event to let go of this chooser.
void MainMenuChapterOption::OnDestroy() {
    KeshScreen::On_ShowingHandle().Remove(KeshScreen::ScreenHandle(this, &MainMenuChapterOption::OnScreenShowing));
}

void MainMenuChapterOption::OnScreenShowing(KeshScreen*) { Close(); }

// The visible part is child 0, and opening or closing switches that child alone. The chooser's own
// object is left as it is. Null when there are no children, which the callers test.
GameObject* MainMenuChapterOption::Panel() const {
    Transform* t = const_cast<MainMenuChapterOption*>(this)->transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

bool MainMenuChapterOption::IsOpen() const {
    GameObject* panel = Panel();
    return panel && panel->activeSelf();
}

// Button i belongs to chapters[i], so c0 to c3 must stay in table order; a button shows when its
// unlock key is exactly 1. The three language lists are parallel: a match at languageId[1] takes
// bgSize[1] and bgPos[1]. A shorter size or position list leaves that property as it was, and so
// does a language that isn't listed. The panel is turned on last, already laid out.
void MainMenuChapterOption::Open() {
    const std::array<GameObject*, 4> buttons{c0.get(), c1.get(), c2.get(), c3.get()};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetActive(GlobalInt(ChapterSaves::chapters[i].unlockKey) == 1);
    if (!languageId.empty() && bgRect) {
        LanguageId primary = LocalizationManager::CurrentLanguage();
        for (size_t i = 0; i < languageId.size(); ++i) {
            if (languageId[i] != primary) continue;
            if (i < bgSize.size()) bgRect->sizeDelta = bgSize[i];
            if (i < bgPos.size()) bgRect->anchoredPosition = bgPos[i];
            break;
        }
    }
    if (GameObject* panel = Panel()) panel->SetActive(true);
}

void MainMenuChapterOption::Close() {
    if (GameObject* panel = Panel()) panel->SetActive(false);
}

// Asks nothing, because ClickNewGame takes this route when the "ContainsGame" flag is not set. It
// also leaves out the diary unlock, as chapter 1 has no earlier chapter to mark as done.
void MainMenuChapterOption::NewGameFirst() {
    ChapterSaves::DeleteChapterSave("C1S1");
    ChapterSaves::LoadChapterSave("C1S1");
    ChapterSaves::StartNewGame();
}

void MainMenuChapterOption::NewGame(int v) {
    // The answer comes later, when the chooser may be gone, so the callback tests the pointer
    // before using it.
    Ptr<MainMenuChapterOption> self(this);
    AlertWindow::Show(LocalisedOrId("UI_StartNewGame"), AlertButtonType::confirmAndCancel, [self, v] {
        if (self) self->NewGameConfirmed(v);
    });
}

void MainMenuChapterOption::NewGameConfirmed(int v) {
    if (const ChapterRow* row = ChapterSaves::Row(v)) {
        ChapterSaves::DeleteChapterSave(row->slot);
        ChapterSaves::LoadChapterSave(row->slot);
        // Chapters after the first start from the end of the one before: v = 2 empties and loads
        // "C3S1", then saves "C2-S1-G" as the chapter, with the girl as character. This comes
        // after the load, which would otherwise replace it. For v = 0 the table holds null and the
        // block is skipped.
        if (row->newGameChapter) {
            WindowsLevelManager& level = WindowsLevelManager::Instance();
            if (LeveData* data = level.Data()) data->gender = Gender::girl;
            level.SaveChapter(row->newGameChapter);
            ChapterSaves::UnlockDiary();
        }
    }
    ChapterSaves::StartNewGame();
}

void MainMenuChapterOption::ContinueGame(int v) {
    const ChapterRow* row = ChapterSaves::Row(v);
    if (row) {
        ChapterSaves::LoadChapterSave(row->slot);
        WindowsLevelManager& level = WindowsLevelManager::Instance();
        std::string first = row->continueChapter;  // "Cn-S1-G"
        // Swaps the last letter, so "C2-S1-G" gives "C2-S1-B"; the table therefore has to end each
        // continue chapter in a one-letter character suffix.
        std::string firstBoy = first.substr(0, first.size() - 1) + "B";
        LeveData* data = level.Data();
        std::string current = data && data->currentChapter ? *data->currentChapter : std::string();
        // A save already standing at the chapter's first scene, for either character, keeps its
        // character and slider positions. Any other save is moved back to the girl's first scene.
        if (data && current != first && current != firstBoy) {
            data->gender = Gender::girl;
            data->currentSliderIndexB = 0;
            // A save with no chapter yet (a fresh install) opens at the first year.
            data->currentSliderIndexG = v == 0 && !current.empty() ? 1 : 0;
            level.SaveChapter(first);
            // The third chapter also drops this diary entry and sets its status to "0", both for
            // the girl, so that data and status agree after the move back.
            if (v == 2) {
                DiarySaveManager::Instance().DeleteDiaryData("1931G_1", Gender::girl);
                GameStatusExtension::SetStatus(StatusParam(SaveType::Diary, "1931G_1", "0", Gender::girl));
            }
        }
        if (v > 0) ChapterSaves::UnlockDiary();
    }
    // These three are reset on each continue, whichever chapter was chosen, and before the flow
    // changes to the main game.
    for (const char* id : {"3-193008G-2", "4-1965G-3", "5-1970G-1"}) SetMenuStatus(id, 0);
    Visitor::Flow().Change<FlowMainGame>();
    ChapterSaves::StopMusic();
}

// ---- menu view ------------------------------------------------------------------------------------

void UI_MainMenuView::OnStart() {
    if (AudioSystem* audio = AudioSystem::Instance(); audio && !bgmId.empty()) audio->FadeChangeBgm(bgmId, 0.5f, true);
}

void UI_MainMenuView::OnShowed() {
    GameController::Instance().CleanUICache();
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(0.2f);
    VellicorGameManager::SetPlay();
    // A room's tint must not carry over into the menu.
    if (GlobalLightSingle* light = GlobalLightSingle::Existing()) light->ChangeLight(Color::white());
    PlayerData& player = PlayerData::Instance();
    // The flag lives in PlayerData, not in the view, so coming back to the menu doesn't start the
    // system again while it stays set. It is set even when there is no current system.
    if (VersionData::Instance().AntiMode() && !player.isAddictionWarning) {
        if (AntiAddictionSystem* anti = AntiAddictionSystem::Current()) anti->StartSystem();
        player.isAddictionWarning = true;
    }
    VellicorGameManager::gameViewInitialized() = false;
}

std::vector<std::string> UI_MainMenuView::GetLevelNameStrings(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code the iterator reports a missing folder by being empty instead of throwing.
    // Directory order is unspecified, hence the sort. Names that differ only in extension stay as
    // duplicates: "A.x" and "A.y" give "A" twice.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().filename().string();
        if (size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> UI_MainMenuView::LevelNames() { return GetLevelNameStrings(Application::dataPath() + "/Scenes"); }

// Reached from both the exit button and the back action, and does nothing while a window is open.
void UI_MainMenuView::ExitGame() {
    if (GUIControl::CurrentWindow()) return;
    AlertWindow::Show(LocalisedOrId("UI_ExitGame"), AlertButtonType::confirmAndCancel, [] { Application::Quit(0); });
}

void UI_MainMenuView::ClickNewGame() {
    if (!newGameOption) return;
    if (!GlobalBool("ContainsGame")) {
        newGameOption->NewGameFirst();
    } else if (GlobalInt("CH2") != 1) {
        // Until "CH2" is 1 there is just the first chapter to pick, so the chooser is passed over
        // and the confirmation comes straight away. Beyond that the two choosers exclude each
        // other: opening one closes the other.
        newGameOption->NewGame(0);
    } else {
        newGameOption->Open();
        if (continueGameOption) continueGameOption->Close();
    }
}

void UI_MainMenuView::ClickContinueGame() {
    if (!continueGameOption) return;
    if (GlobalInt("CH2") != 1) {
        continueGameOption->ContinueGame(0);
    } else {
        continueGameOption->Open();
        if (newGameOption) newGameOption->Close();
    }
}

void UI_MainMenuView::ClickOption() { GUIControl::OpenWindow(ScreenName::Option, true); }
void UI_MainMenuView::ClickStaff() { GUIControl::OpenWindow(ScreenName::Staff, true); }
void UI_MainMenuView::ClickTip() { GUIControl::OpenWindow(ScreenName::PlayTip, true); }
void UI_MainMenuView::ClickAchievement() { GUIControl::OpenWindow(ScreenName::Achievement, true); }

void UI_MainMenuView::ShowStory() { VellicorKeshManager::ShowSurvery(surveyId, nullptr, true, true); }

}  // namespace kesh

// The strings are the names under which the methods are registered, separate from the C++ names,
// so a renamed method keeps its old string unless both are changed. NewGame and ContinueGame are
// registered through their forms without arguments, one per chapter.
KESH_TYPE(kesh::MainMenuChapterOption) {
    using C = kesh::MainMenuChapterOption;
    KESH_FIELDS(C, type, c0, c1, c2, c3, bgRect, languageId, bgSize, bgPos);
    t.Method("Open", &C::Open).Method("Close", &C::Close).Method("NewGameFirst", &C::NewGameFirst);
    t.Method("NewGame0", &C::NewGame0).Method("NewGame1", &C::NewGame1).Method("NewGame2", &C::NewGame2).Method("NewGame3", &C::NewGame3);
    t.Method("ContinueGame0", &C::ContinueGame0).Method("ContinueGame1", &C::ContinueGame1);
    t.Method("ContinueGame2", &C::ContinueGame2).Method("ContinueGame3", &C::ContinueGame3);
}

KESH_TYPE(kesh::UI_MainMenuView) {
    using V = kesh::UI_MainMenuView;
    KESH_FIELDS(V, surveyId, bgmId, newGameOption, continueGameOption);
    t.Method("ClickNewGame", &V::ClickNewGame).Method("ClickContinueGame", &V::ClickContinueGame).Method("ClickExit", &V::ClickExit);
    t.Method("ClickOption", &V::ClickOption).Method("ClickStaff", &V::ClickStaff).Method("ClickTip", &V::ClickTip);
    t.Method("ClickAchievement", &V::ClickAchievement).Method("ShowStory", &V::ShowStory).Method("ClickLogout", &V::ClickLogout);
}

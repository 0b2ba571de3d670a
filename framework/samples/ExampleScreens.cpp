/*
 * Implements the sample's screens, whose click handlers move between views, windows and levels.
 * Starting a game and leaving it both hand the scene change to LogicModule's hole effect as a
 * callback, or run it directly when there is no module. The option window loads volumes and
 * language from the managers when it awakes and writes each change straight back, so closing it
 * has nothing left to save. Labels are set through a helper that skips unassigned ones.
 */
#include "framework/samples/ExampleScreens.h"

#include <any>
#include <memory>
#include <optional>

#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/localisation/LanguageCfg.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/util/KeshTool.h"
#include "framework/data/SerializeManager.h"
#include "framework/tween/motions/BaseUIMotion.h"

namespace kesh {

namespace {

constexpr float kPageFade = 0.2f;

void SetLabel(const Ptr<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Fades the page in from dark, when the run has a root object.
void FadeInPage() {
    if (KeshManager* root = KeshManager::Current()) root->DarkToLight(kPageFade);
}

// Accepts std::string and const char*, since a string literal put into std::any is held as the
// latter. The pointer form of any_cast returns null on a mismatch instead of throwing, so other
// types end as nullopt.
std::optional<std::string> AsString(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
    return std::nullopt;
}

}  // namespace

// ---- menu -------------------------------------------------------------------------------------------

void ExampleMenuView::OnAwake() {
    KeshView::OnAwake();
    SetLabel(versionLabel, KeshManager::Version);
}

void ExampleMenuView::ClickStartGame() {
    // Captures nothing and looks up the root when it runs, so it can be called after this view is
    // gone.
    auto gotoFirstLevel = [] {
        if (KeshManager* root = KeshManager::Current()) root->GotoLevel("1");
    };
    if (LogicModule* logic = LogicModule::Instance())
        logic->ShowHoleEffect(true, false, gotoFirstLevel);
    else
        gotoFirstLevel();
}

void ExampleMenuView::ClickSlot() { GUIControl::ChangeView(ScreenName::SaveSlot); }

void ExampleMenuView::ClickOption() { ExampleOptionWindow::Open(); }

void ExampleMenuView::ClickCredit() {
    // The view is changed before the fade starts, so the new page is the one that emerges from
    // dark.
    GUIControl::ChangeView(ScreenName::Credit);
    FadeInPage();
}

void ExampleMenuView::ClickExit() { KeshTool::Quit(); }

// ---- credits ----------------------------------------------------------------------------------------

std::string ExampleCreditView::CreditText() {
    return "Kesh Framework\n\nViews, windows, saves and tweens of our own\n\nFramework Version:" + KeshManager::Version;
}

void ExampleCreditView::OnShowIng(const ScreenArgs& args) {
    KeshView::OnShowIng(args);
    SetLabel(versionLabel, CreditText());
}

void ExampleCreditView::ClickBack() {
    GUIControl::ChangeView(ScreenName::Menu);
    FadeInPage();
}

// ---- game -------------------------------------------------------------------------------------------

void ExampleGameView::ClickBack() {
    // Passed as the callback of the forward effect, so the scene change comes before the backward
    // effect is started. The module is looked up again inside, because the callback may run later
    // than the click.
    auto backToMain = [] {
        if (KeshManager* root = KeshManager::Current()) root->GotoMainScene();
        if (LogicModule* logic = LogicModule::Instance()) logic->ShowHoleEffect(false, false, nullptr);
    };
    if (LogicModule* logic = LogicModule::Instance())
        logic->ShowHoleEffect(true, false, backToMain);
    else
        backToMain();
}

// ---- options ----------------------------------------------------------------------------------------

void ExampleOptionWindow::Open() {
    GUIControl::OpenWindow(ScreenName::Option, false, MotionRef(std::make_shared<FallUIMotion>(true, 1.0f)));
}

void ExampleOptionWindow::OnAwake() {
    KeshWindow::OnAwake();
    if (musicSlider) {
        // The stored volume is shown without notifying, and the listener is added afterwards, so
        // opening the window does not write the value back.
        musicSlider->SetValueWithoutNotify(Keshgame::SerializeManager::MusicVolume());
        musicSlider->onValueChanged.AddListener(Delegate<void(float)>(this, &ExampleOptionWindow::OnMusicChanged));
    }
    if (audioSlider) {
        audioSlider->SetValueWithoutNotify(Keshgame::SerializeManager::SoundVolume());
        audioSlider->onValueChanged.AddListener(Delegate<void(float)>(this, &ExampleOptionWindow::OnSoundChanged));
    }
    // languageIds and curIndex are registered fields and may already hold values, so both are
    // rebuilt from the table.
    languageIds.clear();
    for (const auto& row : *LanguageCfg::Instance().ConfigList()) languageIds.push_back(row->languageId);
    // A current language that is not in the table leaves the index at 0, so the first click then
    // selects the second entry if there is one.
    curIndex = 0;
    for (size_t i = 0; i < languageIds.size(); ++i)
        if (languageIds[i] == LocalizationManager::CurrentLanguage()) curIndex = static_cast<int>(i);
}

void ExampleOptionWindow::OnEnabled() {
    KeshWindow::OnEnabled();
    RefreshTitle();
}

void ExampleOptionWindow::OnDestroyed() {
    // Removal needs the same object and method as the AddListener calls in OnAwake; a listener
    // left behind would point at a destroyed window.
    if (musicSlider) musicSlider->onValueChanged.RemoveListener(Delegate<void(float)>(this, &ExampleOptionWindow::OnMusicChanged));
    if (audioSlider) audioSlider->onValueChanged.RemoveListener(Delegate<void(float)>(this, &ExampleOptionWindow::OnSoundChanged));
    KeshWindow::OnDestroyed();
}

void ExampleOptionWindow::OnMusicChanged(float value) { Keshgame::SerializeManager::MusicVolume(value); }

void ExampleOptionWindow::OnSoundChanged(float value) { Keshgame::SerializeManager::SoundVolume(value); }

void ExampleOptionWindow::OnClickLanguage() {
    // Guards the modulo below against a zero size. With three languages, index 2 goes to (2 + 1) %
    // 3 = 0, the first again.
    if (languageIds.empty()) return;
    curIndex = (curIndex + 1) % static_cast<int>(languageIds.size());
    // The choice is stored before RefreshTitle, which asks LocalizationManager for the current
    // language first and uses curIndex only as a fallback.
    Keshgame::SerializeManager::Language(languageIds[static_cast<size_t>(curIndex)]);
    RefreshTitle();
}

// Before the game has chosen a language the title names the one the button starts from.
void ExampleOptionWindow::RefreshTitle() {
    const LanguageCfg& table = LanguageCfg::Instance();
    LanguageId shown = LocalizationManager::CurrentLanguage();
    // The index check covers an empty table: shown then stays the unlisted language and is passed
    // to GetLanguageData as it is.
    if (!table.HasLanguage(shown) && static_cast<size_t>(curIndex) < languageIds.size()) shown = languageIds[static_cast<size_t>(curIndex)];
    SetLabel(languageText, table.GetLanguageData(shown).displayName);
}

void ExampleOptionWindow::ClickDone() { CloseScreen(MotionRef(std::make_shared<FallUIMotion>(false, 0.3f))); }

// ---- test window ------------------------------------------------------------------------------------

void ExampleTestWindow::OnShowIng(const ScreenArgs& args) {
    KeshWindow::OnShowIng(args);
    // With fewer than two arguments both labels keep their text, even if a single string was
    // passed.
    if (args.size() <= 1) return;
    // Each argument is converted on its own, so one that is not a string leaves just its own label
    // unchanged.
    if (auto first = AsString(args[0])) SetLabel(labelA, "传递参数1:" + *first);
    if (auto second = AsString(args[1])) SetLabel(labelB, "传递参数2:" + *second);
}

}  // namespace kesh

KESH_TYPE(kesh::ExampleMenuView) {
    using V = kesh::ExampleMenuView;
    KESH_FIELDS(V, versionLabel);
    t.Method("ClickStartGame", &V::ClickStartGame);
    t.Method("ClickSlot", &V::ClickSlot);
    t.Method("ClickOption", &V::ClickOption);
    t.Method("ClickCredit", &V::ClickCredit);
    t.Method("ClickExit", &V::ClickExit);
}

KESH_TYPE(kesh::ExampleCreditView) {
    KESH_FIELDS(kesh::ExampleCreditView, versionLabel);
    t.Method("ClickBack", &kesh::ExampleCreditView::ClickBack);
}

KESH_TYPE(kesh::ExampleGameView) {
    KESH_FIELDS(kesh::ExampleGameView, nextLevel, sortingLayer);
    t.Method("ClickBack", &kesh::ExampleGameView::ClickBack);
}

KESH_TYPE(kesh::ExampleOptionWindow) {
    using W = kesh::ExampleOptionWindow;
    // The volumes are not fields of the window; SerializeManager holds them, and OnAwake copies
    // them to the sliders.
    KESH_FIELDS(W, musicSlider, audioSlider, languageText, languageIds, curIndex);
    t.Method("OnClickLanguage", &W::OnClickLanguage);
    t.Method("ClickDone", &W::ClickDone);
}

KESH_TYPE(kesh::ExampleTestWindow) {
    KESH_FIELDS(kesh::ExampleTestWindow, labelA, labelB);
    t.Method("ClickClose", &kesh::ExampleTestWindow::ClickClose);
}

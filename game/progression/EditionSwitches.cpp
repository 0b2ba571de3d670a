/*
 * Decides what a build shows by platform, market and language, fills the publishing label from a
 * network reply, and runs the demo's end card and link panel. The platform filter acts once, at
 * start, while the link panel follows the language for as long as it is enabled. The panel slides
 * between two pivots, and its buttons change in two steps, one before the slide and one on
 * arrival. The registrations at the end expose the fields and the methods by name.
 */
#include "game/progression/EditionSwitches.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/localisation/LocalizationManager.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/tween/components/TweenPosition.h"
#include "game/progression/Flows.h"
#include "game/progression/VersionData.h"
#include "kits/antiaddiction/PublishInformation.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

LanguageId Shown() { return LocalizationManager::CurrentLanguage(); }

void Show(const Ptr<GameObject>& go, bool show) {
    // An object left unassigned is skipped, so callers need no checks of their own.
    if (go) go->SetActive(show);
}

// Text from the network is never read as markup.
void SetPlainText(LabelGraphic* label, const std::string& text) {
    // The two label classes keep their markup switch in different places, so each is tried by
    // cast. The switch goes off before the new text is set.
    if (auto* ui = dynamic_cast<Text*>(label)) ui->supportRichText = false;
    if (auto* mesh = dynamic_cast<TextMeshLabelUI*>(label)) mesh->settings.richText = false;
    label->text = text;
    label->SetVerticesDirty();
}

}  // namespace

// ---- platform filter ------------------------------------------------------------------------------

bool PlatformActiveObjectMgr::Keeps(PlatformActiveType type) {
    bool mobile = Application::isMobilePlatform();
    switch (type) {
        case PlatformActiveType::Android:
        case PlatformActiveType::Ios:
        case PlatformActiveType::AndroidAndIos:
            // The three mobile kinds share one answer, so this test does not tell Android from
            // iOS.
            return mobile;
        case PlatformActiveType::PC:
            return !mobile;
        case PlatformActiveType::NotChina:
            return !VersionData::Instance().IsChina();
        case PlatformActiveType::HealthMode:
            return VersionData::Instance().HealthMode();
        case PlatformActiveType::None:
            return true;
    }
    // Reached only by a value outside the enum, such as 7 from stored data; the object then stays.
    return true;
}

void PlatformActiveObjectMgr::Start() {
    // Only ever switches off: an object that passes keeps the active state it had.
    if (!Keeps(platformType)) gameObject()->SetActive(false);
}

// ---- publishing information -----------------------------------------------------------------------

std::string PublishInfoCtrl::RequestText(const std::string& name) { return PublishInformation::SendJson({"projectName", name}); }

void PublishInfoCtrl::ShowInfo() {
    // The reply can come after this component or its label is gone, so the callback tests both
    // before writing. A failed request runs an empty callback and leaves the label's text as it
    // was.
    Ptr<PublishInfoCtrl> self(this);
    auto shown = [self](const std::string& plate) {
        if (self && self->info) SetPlainText(self->info.get(), plate);
    };
    // Called in place: a stand-in's routine may keep referring to the stored callable.
    StartCoroutine(requestData() ? requestData()(RequestText(projectName), shown, [] {})
                               : PublishInformation::GetRequestData(RequestText(projectName), shown, [] {}));
}

// ---- demo end card --------------------------------------------------------------------------------

const std::string& DemoLinks::Feedback() { return Shown() == LanguageId::Chinese ? feedbackChinese : feedbackOther; }

void DemoEndingButton::OpenDemoEndingWindow() { GUIControl::OpenWindow(ScreenName::DemoEning, false); }

// Both titles are set each time, so nothing is left over from an earlier language. Simplified and
// Traditional Chinese share cn_title; a language other than these and English shows neither.
void DemoEndiingWindow::OnEnabled() {
    LanguageId language = Shown();
    Show(en_title, language == LanguageId::English);
    Show(cn_title, language == LanguageId::Chinese || language == LanguageId::ChineseTraditional);
}

// Both windows are closed before the flow changes, so neither is still open when the menu flow
// begins.
void DemoEndiingWindow::BackToMenu() {
    GUIControl::CloseWindow(ScreenName::DemoEning);
    GUIControl::CloseWindow(ScreenName::Diary);
    Visitor::Flow().Change<FlowMenu>();
}

void DemoEndiingWindow::ClickQuestion() { Application::OpenURL(DemoLinks::Feedback()); }

// The images are refreshed before listening, since a language change made while the panel was
// disabled was not heard.
void DemoAdOption::OnEnable() {
    UpdateImage();
    KeshEventCenter::AddListener("OnLanguageChanged", EventHandle<>(this, &DemoAdOption::UpdateImage));
}

// The handle is built anew from the same object and method as in OnEnable; the two must stay alike
// for the removal to match.
void DemoAdOption::OnDisable() { KeshEventCenter::RemoveListener("OnLanguageChanged", EventHandle<>(this, &DemoAdOption::UpdateImage)); }

void DemoAdOption::UpdateImage() {
    // Only LanguageId::Chinese counts here, as in DemoLinks::Feedback(), so Traditional Chinese
    // gets enGo and the other form.
    bool chinese = Shown() == LanguageId::Chinese;
    Show(cnGO, chinese);
    Show(enGo, !chinese);
}

// Slides the panel to the pivot in 0.4 s and then runs `arrived`. With no pivot, or no running
// tween, `arrived` runs at once, because the button for the way back appears only there and the
// panel would otherwise be stuck.
void DemoAdOption::MoveTo(const Ptr<Transform>& pivot, void (DemoAdOption::*arrived)()) {
    if (!pivot) {
        (this->*arrived)();
        return;
    }
    TweenPosition* tween = TweenPosition::Begin(gameObject(), 0.4f, pivot->position(), true);
    if (!tween || !tween->enabled()) {
        (this->*arrived)();
        return;
    }
    tween->onFinished.Set(TweenCallback(this, arrived));
}

// The open button goes at once and the close button comes only on arrival, so during the slide
// neither is there to start a second move. From a press at 0 s, closeBtnGo shows at about 0.4 s.
void DemoAdOption::Open() {
    Show(openBtnGo, false);
    Show(openBtnBg, false);
    MoveTo(leftPivot, &DemoAdOption::OpenArrived);
}

void DemoAdOption::OpenArrived() { Show(closeBtnGo, true); }

void DemoAdOption::Close() {
    Show(closeBtnGo, false);
    // The background returns as the slide starts, while openBtnGo waits for CloseArrived.
    Show(openBtnBg, true);
    MoveTo(rightPivot, &DemoAdOption::CloseArrived);
}

void DemoAdOption::CloseArrived() { Show(openBtnGo, true); }

void DemoAdOption::ClickSteam() { Application::OpenURL(DemoLinks::store); }
// The address is picked at the click, so it follows the language shown at that moment.
void DemoAdOption::ClickFeedBack() { Application::OpenURL(DemoLinks::Feedback()); }
void DemoAdOption::ClickDiscord() { Application::OpenURL(DemoLinks::chat); }
void DemoAdOption::ClickX() { Application::OpenURL(DemoLinks::x); }
void DemoAdOption::ClickIns() { Application::OpenURL(DemoLinks::ins); }
void DemoAdOption::ClickBLBL() { Application::OpenURL(DemoLinks::blbl); }
void DemoAdOption::ClickXHS() { Application::OpenURL(DemoLinks::xhs); }

}  // namespace kesh

KESH_TYPE(kesh::PlatformActiveObjectMgr) { KESH_FIELDS(kesh::PlatformActiveObjectMgr, platformType); }

KESH_TYPE(kesh::PublishInfoCtrl) {
    KESH_FIELDS(kesh::PublishInfoCtrl, info, projectName);
    // The string is the registered name; renaming the C++ method does not change it, so whatever
    // looks it up by name depends on this text.
    t.Method("ShowInfo", &kesh::PublishInfoCtrl::ShowInfo);
}

KESH_TYPE(kesh::DemoEndingButton) { t.Method("OpenDemoEndingWindow", &kesh::DemoEndingButton::OpenDemoEndingWindow); }

KESH_TYPE(kesh::DemoEndiingWindow) {
    using W = kesh::DemoEndiingWindow;
    KESH_FIELDS(W, en_title, cn_title);
    t.Method("BackToMenu", &W::BackToMenu).Method("ClickQuestion", &W::ClickQuestion);
}

KESH_TYPE(kesh::DemoAdOption) {
    using D = kesh::DemoAdOption;
    KESH_FIELDS(D, rightPivot, leftPivot, openBtnBg, openBtnGo, closeBtnGo, cnGO, enGo);
    // Only the button actions are registered; the arrival steps and UpdateImage are reached from
    // code alone.
    t.Method("Open", &D::Open).Method("Close", &D::Close).Method("ClickSteam", &D::ClickSteam).Method("ClickFeedBack", &D::ClickFeedBack);
    t.Method("ClickDiscord", &D::ClickDiscord).Method("ClickX", &D::ClickX).Method("ClickIns", &D::ClickIns);
    t.Method("ClickBLBL", &D::ClickBLBL).Method("ClickXHS", &D::ClickXHS);
}

/*
 * Gives the screen tests their layers, their templates and a journal of what happened. SetUp
 * builds the two layers, the Write methods put templates where InitScreens tells the screen
 * manager to look, and InitScreens needs the layers to exist. Hooks of the recording screens, and
 * the static events once JournalEvents has run, append to one list, so their relative order can be
 * compared. TakeJournal hands that list over and empties it.
 */
#include "tests/framework/core/screens/ScreenFixture.h"

#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/input/GameInputGate.h"

namespace fixture {

using namespace kesh;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {
void Note(const KeshScreen& screen, const char* what) { Journal().push_back(screen.screenName + "." + what); }

// Puts a comma before each name once there is text, so A and B give "A,B" and an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += (text.empty() ? "" : ",") + n;
    return text;
}
}  // namespace

// Views also note the current view name their hook sees.
void NoteView(const KeshScreen& screen, const char* what) {
    Journal().push_back(screen.screenName + "." + what + " @" + GUIControl::CurrentViewName());
}

void RecordingView::OnShowIng(const ScreenArgs&) { NoteView(*this, "showing"); }
void RecordingView::OnShowed() { NoteView(*this, "showed"); }
void RecordingView::OnClosing() { NoteView(*this, "closing"); }
void RecordingView::OnClosed() { NoteView(*this, "closed"); }
void RecordingView::OnBackScreenHandle() { Note(*this, "back"); }

void RecordingWindow::OnShowIng(const ScreenArgs& args) {
    // The field starts at 99, so a hook that never ran is not mistaken for one called with no
    // arguments.
    lastArgCount = args.size();
    Note(*this, "showing");
}
void RecordingWindow::OnShowed() { Note(*this, "showed"); }
void RecordingWindow::OnClosing() { Note(*this, "closing"); }
void RecordingWindow::OnClosed() { Note(*this, "closed"); }
void RecordingWindow::OnClickModalHandle() { Note(*this, "click"); }

void ScreenTest::SetUp() {
    // The base fixture is set up before the first object is created, and TearDown runs its part
    // last.
    EngineTest::SetUp();
    Journal().clear();
    GameObject* root = GameObject::Create("UIRoot", nullptr, true);
    viewLayer = GameObject::Create("Views", root->transform(), true)->transform();
    windowLayer = GameObject::Create("Windows", root->transform(), true)->transform();
}

void ScreenTest::TearDown() {
    // The journal is static and outlives the test object, so entries left here would carry over
    // into later tests.
    Journal().clear();
    EngineTest::TearDown();
}

// The name serves as both file name and root object name. Both arguments go into the JSON
// unescaped, so fields must be a complete JSON object, such as the default {}.
void ScreenTest::WriteWindow(const std::string& name, const std::string& fields) {
    WriteContent("Resources/Windows/" + name + ".json",
                 R"({"root": {"name": ")" + name +
                     R"(", "active": false, "rectTransform": {}, "components": [{"type": "fixture.RecordingWindow", "fields": )" + fields +
                     "}]}}");
}

void ScreenTest::WriteView(const std::string& name, const std::string& fields) {
    WriteContent("Resources/Views/" + name + ".json",
                 R"({"root": {"name": ")" + name +
                     R"(", "active": false, "rectTransform": {}, "components": [{"type": "fixture.RecordingView", "fields": )" + fields +
                     "}]}}");
}

void ScreenTest::InitScreens(const ScreenReferenceProperty& reference) {
    ScreenProperty property;
    property.viewLayerParent = Ptr<Transform>(viewLayer);
    property.windowLayerParent = Ptr<Transform>(windowLayer);
    // The folder names must match the paths under Resources that WriteView and WriteWindow use.
    property.viewFolder = "Views";
    property.windowFolder = "Windows";
    GUIControl::Internal_Init(property, reference);
}

void ScreenTest::JournalEvents() {
    // The static journal's address stays the same for the whole run and marks all five
    // subscriptions with one owner.
    const void* owner = &Journal();
    auto note = [](const char* what) {
        // Captures only the pointer, which stays valid because each caller below passes a string
        // literal.
        return [what](KeshScreen* s) { Journal().push_back(std::string("event ") + what + " " + s->screenName); };
    };
    KeshScreen::On_ShowingHandle().Add(KeshScreen::ScreenHandle(owner, "showing", note("showing")));
    KeshScreen::On_ShowedHandle().Add(KeshScreen::ScreenHandle(owner, "showed", note("showed")));
    KeshScreen::On_ClosingHandle().Add(KeshScreen::ScreenHandle(owner, "closing", note("closing")));
    KeshScreen::On_ClosedHandle().Add(KeshScreen::ScreenHandle(owner, "closed", note("closed")));
    GUIControl::On_WindowChangeHandle().Add(Delegate<void()>(owner, "windows", [] {
        // With windows A and B open and B current, the entry reads "windows A,B current B".
        Journal().push_back("windows " + Joined(GUIControl::CurrentWindowList()) + " current " + GUIControl::CurrentWindowName());
    }));
}

std::vector<std::string> ScreenTest::TakeJournal() {
    std::vector<std::string> taken;
    // Swapping with an empty vector moves the entries out and clears the journal in one step.
    taken.swap(Journal());
    return taken;
}

}  // namespace fixture

KESH_TYPE(fixture::RecordingView) {}
KESH_TYPE(fixture::RecordingWindow) {}

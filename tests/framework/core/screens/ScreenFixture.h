#pragma once
// Shared by the screen tests: a motion that finishes when the test says, screens that write
// their hooks into one journal, and an engine with a view layer and a window layer.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/screens/GUIControl.h"
#include "tests/support/EngineFixture.h"

namespace fixture {

// Every hook, static event and window change, in the order they happened.
std::vector<std::string>& Journal();

class ManualMotion : public kesh::IMotion {
public:
    void InitTarget(kesh::GameObject* target) override {
        tweenTarget = kesh::Ptr<kesh::GameObject>(target);
        ++inits;
    }
    void Play(bool forward) override {
        playing = true;
        plays.push_back(forward);
    }
    void Stop() override {
        if (playing) ++stops;
        playing = false;
    }
    void SetFactor(float factor) override {
        factors.push_back(factor);
        if (factor >= 1) Finish();
    }
    void AddOnFinished(const FinishedHandle& listener) override { listeners.Add(listener); }
    void RemoveOnFinished(const FinishedHandle& listener) override { listeners.Remove(listener); }
    kesh::GameObject* TweenTarget() const override { return tweenTarget.get(); }

    // The play ends now.
    void Finish() {
        playing = false;
        listeners.Invoke();
    }

    bool playing = false;
    int inits = 0;
    int stops = 0;
    std::vector<bool> plays;
    std::vector<float> factors;
    kesh::Event<void()> listeners;
    kesh::Ptr<kesh::GameObject> tweenTarget;
};

class RecordingView : public kesh::KeshView {
    KESH_OBJECT(RecordingView, kesh::KeshView)
public:
    void OnShowIng(const kesh::ScreenArgs& args) override;
    void OnShowed() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnBackScreenHandle() override;
};

class RecordingWindow : public kesh::KeshWindow {
    KESH_OBJECT(RecordingWindow, kesh::KeshWindow)
public:
    void OnShowIng(const kesh::ScreenArgs& args) override;
    void OnShowed() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnClickModalHandle() override;
    size_t lastArgCount = 99;
};

class ScreenTest : public kesh::test::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a window template "Windows/<name>" (inactive, a rectangle, a RecordingWindow).
    void WriteWindow(const std::string& name, const std::string& fields = "{}");
    void WriteView(const std::string& name, const std::string& fields = "{}");
    // Sets the screen manager up with the two layers and the default folders.
    void InitScreens(const kesh::ScreenReferenceProperty& reference = {});
    // Subscribes the journal to the static screen events and the window change.
    void JournalEvents();

    RecordingWindow* Window(const std::string& name) { return dynamic_cast<RecordingWindow*>(kesh::GUIControl::GetWindow(name)); }
    std::vector<std::string> TakeJournal();

    kesh::Transform* viewLayer = nullptr;
    kesh::Transform* windowLayer = nullptr;
};

}  // namespace fixture

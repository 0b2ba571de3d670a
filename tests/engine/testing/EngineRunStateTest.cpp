// The engine's services keep their state in the run: what one run leaves (focus, a quit, pointer
// input, a drag, a selection, listeners, settings, the clock) is gone in the next, and the
// services still work outside a run.

#include <gtest/gtest.h>

#include "engine/core/EngineAccess.h"
#include "engine/input/DragGesture.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/tweenlib/Tween.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
namespace {

using EngineRunStateTest = test::EngineTest;

// The settings changed before Restart get values other than those expected after it, so one that
// survives is caught. The ASSERTs on the way make sure that the address, the drag and the frame
// count were really there to lose.
TEST_F(EngineRunStateTest, WhatARunLeavesIsGoneInTheNext) {
    // A run that lost focus, was paused, asked to quit and opened an address...
    EngineAccess::SetFocus<Application>(false);
    EngineAccess::SetPause<Application>(true);
    // Only records the request and its code; the test goes on stepping frames after it.
    Application::Quit(3);
    ASSERT_TRUE(Application::OpenURL("https://example.org/page"));
    // ...while a finger dragged with a key held and an object was selected...
    int listener = 0;
    // The int lends the delegates its address and its value is never read. The callbacks are empty
    // because the test asks only whether the listener lists are empty afterwards.
    DragGesture::OnDragEnd().Add(Delegate<void(Vector2)>(&listener, "end", [](Vector2) {}));
    Input::InjectMouseMove({100, 100});
    // Press and movement fall in separate frames: the button goes down at (100, 100), and a frame
    // later the pointer is 100 pixels further right with the button still held, which makes it a
    // drag.
    Input::InjectMouseButton(0, true);
    Input::InjectKey(KeyCode::Escape, true);
    Step();
    Input::InjectMouseMove({200, 100});
    Step();
    ASSERT_TRUE(DragGesture::IsDragging());
    GameObject* chosen = GameObject::Create("Chosen");
    EventSystem::current()->SetSelectedGameObject(chosen);
    // ...with listeners, settings and test seams of its own.
    Application::quitting().Add(Delegate<void()>(&listener, "quit", [] {}));
    Application::lowMemory().Add(Delegate<void()>(&listener, "low", [] {}));
    SceneManager::sceneLoaded().Add(Delegate<void(Scene*, LoadSceneMode)>(&listener, "loaded", [](Scene*, LoadSceneMode) {}));
    LayoutRebuilder::onLayoutRebuilt().Add(Delegate<void(RectTransform*)>(&listener, "layout", [](RectTransform*) {}));
    Application::targetFrameRate() = 30;
    tweenlib::Tweens::defaultEase() = tweenlib::Ease::Linear;
    QualitySettings::SetQualityLevel(0);
    EngineAccess::SetSize<Screen>(100, 50);
    // Both overrides hold a callable here and must test as false after the restart. One left
    // behind would go on answering in later runs.
    EngineAccess::BeforeRename<FileSystem>() = [](const std::string&) { return false; };
    EngineAccess::ReachabilityOverride<Application>() = [] { return NetworkReachability::NotReachable; };
    Time::SetTimeScale(0.5f);
    ASSERT_GT(Time::frameCount(), 0);

    // Nothing above releases the button or the key, ends the drag or removes a listener, so only
    // the restart can account for the clean values below.
    Restart();

    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
    EXPECT_FALSE(DragGesture::IsDragging());
    // Asks for the current event system again, because the one used before the restart belonged to
    // the old run.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_TRUE(DragGesture::OnDragEnd().IsEmpty());
    EXPECT_TRUE(Application::quitting().IsEmpty());
    EXPECT_TRUE(Application::lowMemory().IsEmpty());
    EXPECT_TRUE(SceneManager::sceneLoaded().IsEmpty());
    EXPECT_TRUE(LayoutRebuilder::onLayoutRebuilt().IsEmpty());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(tweenlib::Tweens::defaultEase(), tweenlib::Ease::OutQuad);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Screen::width(), Display::DesignWidth);
    EXPECT_FALSE(EngineAccess::BeforeRename<FileSystem>());
    EXPECT_FALSE(EngineAccess::ReachabilityOverride<Application>());
    // Exactly zero, as no frame is stepped between the restart and this check.
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Application::persistentDataPath(), data.str()) << "the folders come from the run's configuration";
}

TEST_F(EngineRunStateTest, TheSelectionOfARunThatDestroysItsObjectIsEmpty) {
    GameObject* chosen = GameObject::Create("Chosen");
    EventSystem::current()->SetSelectedGameObject(chosen);
    DestroyImmediate(chosen);
    // Checked once before any frame has run, so the selection may not wait for an update to notice
    // the loss, and once after a frame, which must not bring it back.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
    Step();
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(EngineRunStateTest, OutsideARunTheServicesWorkOnAStandAloneSetThatTheNextRunDrops) {
    Application::Quit(2);
    // Ends the run that the fixture started; up to Boot the calls below are made with no run.
    Engine::Shutdown();

    EXPECT_FALSE(Application::QuitRequested()) << "the run's quit went with it";
    Input::InjectMouseButton(0, true);
    // No engine loop runs here, so the test begins the input and clock frames by hand. The
    // injected button is read after its frame has begun.
    EngineAccess::BeginFrame<Input>();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EngineAccess::BeginFrame<Time>(0.25f, 0.25);
    // One frame of a quarter second gives count 1 and time 0.25, so this clock started from zero
    // and took nothing from the run that ended.
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    // A code other than the run's 2, so a leftover could not pass for it.
    Application::Quit(4);
    EXPECT_EQ(Application::ExitCode(), 4);

    // The new run must start without the held button, the counted frame and the quit with code 4
    // that were set while no run existed.
    Boot(content.path());

    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
}

}  // namespace
}  // namespace kesh

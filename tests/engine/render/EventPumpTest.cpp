/*
 * Runs the engine frame by frame and checks what crosses its edges: SDL events going in, and
 * screenshots, pixels, display sizes and log lines coming out. Events are queued with
 * SDL_PushEvent and take effect at the next Step, so each check follows one. The fixture reboots
 * the engine with a screenshot folder. Some tests shut the engine down or restart it themselves,
 * because final captures, frame figures and the clearing of listeners belong to the end of a run.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/render/Light2D.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Application.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

namespace {
SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}
// The type is SDL_WINDOWEVENT whatever the kind, so a listener that records types alone sees focus
// lost and focus gained as the same value.
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}
}  // namespace

// Boots with a screenshot folder, as a run with --screenshot does.
class EventPumpTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The engine has to stop before it boots again, since the screenshot folder is passed in
        // through the config given to Init.
        Engine::Shutdown();
        EngineConfig config;
        config.contentDir = content.str();
        config.dataDir = data.str();
        config.screenshotDir = (data.path() / "shots").string();
        Engine::Init(config);
    }
};

TEST_F(EventPumpTest, EventsArePublishedAndWindowNoticesReachTheApplication) {
    std::vector<Uint32> seen;
    SdlEvents::OnEvent() += Delegate<void(const SDL_Event&)>(this, "probe", [&](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&lost), 1);
    Step(1);
    EXPECT_FALSE(Application::isFocused());
    SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    // Both events are queued before a single Step, so one frame has to drain the queue and keep
    // its order.
    SDL_PushEvent(&quit);
    Step(1);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_TRUE(Application::QuitRequested());
    // The lambda here differs from the one added, so the owner and the name "probe" are what
    // identify the listener. The added one holds a reference to the local `seen` and must not
    // outlive this test.
    SdlEvents::OnEvent() -= Delegate<void(const SDL_Event&)>(this, "probe", [](const SDL_Event&) {});
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_QUIT}));
}

TEST_F(EventPumpTest, F12AndTheEndOfTheRunWriteCaptures) {
    MakeCamera(Color(0, 0, 1));
    // Two keys go down but one capture is expected: if the A key took one as well, shot-0002.png
    // would exist.
    SDL_Event f12 = KeyDown(SDLK_F12), other = KeyDown(SDLK_a);
    SDL_PushEvent(&other);
    SDL_PushEvent(&f12);
    Step(1);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "shots" / "shot-0001.png"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "shots" / "shot-0002.png"));
    // The final capture is written during shutdown, so it can be looked for only after this call.
    Engine::Shutdown();
    auto final = data.path() / "shots" / "final.png";
    ASSERT_TRUE(std::filesystem::exists(final));
    std::ifstream in(final, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ImageData img;
    ASSERT_TRUE(DecodePng(bytes.str(), img));
    EXPECT_EQ(img.At(10, 10), kBlue);
    EXPECT_TRUE(log.Contains("screenshot: " + final.string()));
    EngineConfig again;  // for the fixture's own shutdown
    again.contentDir = content.str();
    again.dataDir = data.str();
    Engine::Init(again);
}

TEST_F(EventPumpTest, BloomBrightensAroundBrightPixels) {
    MakeCamera();
    MakeSprite("s", Color::white(), {0, 0, 0}, 40);
    // The probe lies 24 pixels right of the centre of the 1920 by 1080 target. It reads black
    // before the volume exists, so it is outside the sprite, and red found there later comes from
    // the bloom.
    Color32 before = At(Frame(), 960 + 24, 540);
    EXPECT_EQ(before, kBlack);
    GameObject* go = GameObject::Create("volume");
    auto* v = go->AddComponent<Volume>();
    v->bloomIntensity = 1;
    v->bloomThreshold = 0.5f;
    Color32 after = At(Frame(), 960 + 24, 540);
    EXPECT_GT(after.r, 5);
    v->weight = 0;  // no weight: no effect
    EXPECT_EQ(At(Frame(), 960 + 24, 540), kBlack);
}

TEST(DisplayTest, HeadlessTargetIsTheDesignSize) {
    EXPECT_EQ(Display::width(), 1920);
    EXPECT_EQ(Display::height(), 1080);
    EXPECT_FALSE(Display::hasWindow());
    EXPECT_EQ(Display::windowSize(), (Resolution{1920, 1080}));
    // Without a window, window pixels (top-left origin) are design pixels flipped upright.
    EXPECT_EQ(Display::WindowToDesign({100, 80}), Vector2(100, 1000));
    auto list = Display::resolutions();
    ASSERT_FALSE(list.empty());
    EXPECT_NE(std::find(list.begin(), list.end(), Resolution{1920, 1080}), list.end());
}

// The listeners and sorting layers of one run are not those of the next.
TEST_F(EventPumpTest, ANewRunStartsWithoutTheLastRunsListenersOrLayers) {
    int heard = 0;
    // Left registered on purpose: the restart has to drop it, or the event pushed afterwards would
    // raise `heard`.
    SdlEvents::OnEvent() += Delegate<void(const SDL_Event&)>(this, "left over", [&](const SDL_Event&) { ++heard; });
    SortingLayers::Set({"Back", "Default", "Front"});
    Restart();
    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(SDL_PushEvent(&lost), 1);
    Step(1);
    EXPECT_FALSE(Application::isFocused());  // the event was pumped
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(SortingLayers::Names(), std::vector<std::string>{"Default"});
    EXPECT_EQ(SortingLayers::Value("Front"), 0);
}

// A window run logs each scene's frame CPU at its end; a scene loaded additively under the
// active one has its own figures from its first frame.
TEST(FrameCpu, FiguresGoToTheNewestLoadedScene) {
    Engine::Shutdown();
    // The last argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TempDir content, data;
    LogCapture log;
    EngineConfig config;
    config.contentDir = content.str();
    config.dataDir = data.str();
    config.headless = false;
    Engine::Init(config);
    if (!Display::hasWindow()) {
        Engine::Shutdown();
        GTEST_SKIP() << "no window on this video driver";
    }
    SceneList::SetActive(SceneList::Create("Main"));
    Engine::Step(3);  // the first frame only starts the clock
    // Main stays active, yet all four steps count for Sample because the clock is already running,
    // and Main stays at 3 - 1 = 2 frames.
    SceneList::Create("Sample");
    Engine::Step(4);
    Engine::Shutdown();
    EXPECT_TRUE(log.Contains("frame CPU in Main: 2 frames")) << log.Joined();
    EXPECT_TRUE(log.Contains("frame CPU in Sample: 4 frames")) << log.Joined();
}

}  // namespace kesh::test

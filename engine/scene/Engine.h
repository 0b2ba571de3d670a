#pragma once
// Engine: the frame loop. One frame runs, in order: deferred work and pending scene loads, input,
// Start of new behaviours, fixed steps (FixedUpdate, physics), Update, timed calls, routines,
// LateUpdate, deferred destroys, render, end-of-frame routines, deferred destroys again.

#include <functional>
#include <string>
#include <vector>

namespace kesh {

enum class EnginePhase { Input, FixedStep, Update, LateUpdate, Render, EndOfFrame };

struct EngineConfig {
    std::string contentDir = "content";
    std::string dataDir;  // the persistent data folder
    bool headless = true;
    // Frame length of a headless run (the fake clock).
    float frameDelta = 1.0f / 60.0f;
    int maxFixedStepsPerFrame = 8;
    // Window and capture settings for the layers that use them.
    int windowWidth = 1280, windowHeight = 720;
    bool fullScreen = false;
    std::string screenshotDir;  // empty: no captures
    std::string scriptFile;     // injected input steps, empty: none
    // A headless run may build the frame's picture only every this many frames (and on every frame
    // whose picture is read: see Engine::RenderThisFrame). 1: every frame.
    int renderEvery = 1;
};

// A layer of the engine that starts and stops with it (renderer, input, audio, physics...).
struct EngineModule {
    std::string name;
    int order = 0;                        // lower starts first and stops last
    std::function<void()> init;           // after the engine's own start
    std::function<void()> beforeShutdown; // at the end of a run, while every object still exists
    std::function<void()> shutdown;       // after every object is gone
};

class Engine {
public:
    static void Init(const EngineConfig& config);
    static void Shutdown();
    static bool IsInitialised();
    static const EngineConfig& Config();

    // Runs one frame of `unscaledDelta` seconds.
    static void Frame(float unscaledDelta);
    // Runs `frames` frames of the configured frame length.
    static void Step(int frames = 1);
    // Runs frames until `seconds` of unscaled time have passed.
    static void StepSeconds(float seconds);
    // The picture of the frame that runs now will be read (a capture next frame): it is built
    // even where the configuration skips frames.
    static void RenderThisFrame();

    // A callback of another engine layer run in a phase, in `order` then registration order.
    // One added while its phase runs waits for the next run of that phase.
    static int AddHook(EnginePhase phase, std::function<void()> hook, int order = 0);
    // Removed while its phase runs (even by itself), a hook is not called again.
    static void RemoveHook(int id);
    // Work for the start of the next frame (async loads, main-thread hand-offs).
    static void Defer(std::function<void()> work);

    // Modules register once (from their library's registration function, before Init) and run at
    // every Init.
    static void RegisterModule(EngineModule module);
    // Names of the registered modules in start order.
    static std::vector<std::string> ModuleNames();
};

}  // namespace kesh

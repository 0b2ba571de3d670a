#pragma once
// The game executable: options, project settings and the run loop.

#include <string>
#include <vector>

namespace kesh {

struct AppOptions {
    std::string contentDir = "content";
    std::string scene;  // empty: the project's first scene
    std::string miniGame;  // --minigame: this mini-game alone in the sandbox scene
    std::string dataDir;
    std::string logFile;
    std::string scriptFile;
    std::string screenshotDir;
    int windowWidth = 1280, windowHeight = 720;
    bool headless = false;
    int frames = -1;  // -1: until quit
    float fixedDt = 1.0f / 60.0f;
    int renderEvery = 1;  // headless: frames per built picture
    bool dump = false;
    bool lowMemory = false;  // raise the low-memory notice once after start-up
    bool help = false;       // --help: print the usage and stop
    std::string error;       // set when the arguments were not understood
};

AppOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
// Exit codes: 0 a clean run; 1 the run failed (a script step, a scene that did not load at
// start); 2 the arguments were not understood; 3 a headless run in which content failed to load;
// 4 another game is running on the same data folder (nothing of it was touched); 5 a window run
// found no display to open its window on.
constexpr int ExitContentErrors = 3;
constexpr int ExitDataFolderInUse = 4;
constexpr int ExitNoDisplay = 5;
// Why a window run has no display to show on; empty when one opens.
std::string NoDisplayReason();
// Runs the game; returns the process exit code.
int RunGame(const AppOptions& options);
// The scene tree with components, one object a line.
std::string DumpScenes();

}  // namespace kesh

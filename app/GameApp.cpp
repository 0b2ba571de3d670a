/*
 * Turns the command line into options and plays one run from them, ending in an exit code. RunGame
 * arranges the log output and hands over to RunGameLogged, which reads the project file, checks
 * for a display, locks the data folder, starts the engine, loads the first scene and loops over
 * frames. That order matters: a run that cannot go on stops before it touches the data folder or
 * the engine. The scene dump and the error counts are read before Engine::Shutdown.
 */
#include "app/GameApp.h"
#include "engine/core/EngineAccess.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonIO.h"
#include "engine/render/SdlEvents.h"
#include "engine/scene/Application.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/ScriptRunner.h"
#include "framework/data/DataFolderLock.h"
#include "game/minigames/frame/MiniGameSandbox.h"

namespace kesh {

// Defaults, limits and exit codes are written out by hand here, so a change to AppOptions, to the
// 600-frame limit or to the Exit constants needs the same change in this text.
std::string UsageText() {
    return "usage: kesh [options]\n"
           "  --content DIR     content folder (default: content)\n"
           "  --scene NAME      start in this scene instead of the project's first scene\n"
           "  --minigame ID     open this mini-game alone over an empty room (its own data folder)\n"
           "  --data-dir DIR    persistent data folder (default: $XDG_DATA_HOME/kesh)\n"
           "  --window WxH      window size (default: 1280x720)\n"
           "  --headless        no window, no audio device, fixed time step\n"
           "  --frames N        stop after N frames (headless: 600, or at the end of the script)\n"
           "  --fixed-dt S      frame length of a headless run in seconds (default: 1/60)\n"
           "  --script FILE     injected input steps\n"
           "  --render-every N  headless: build the picture every Nth frame only (and before each capture; default: 1)\n"
           "  --screenshot DIR  folder for PNG captures\n"
           "  --log FILE        also write the log to FILE\n"
           "  --low-memory      raise the low-memory notice after start-up\n"
           "  --dump            print the scene tree after the run\n"
           "  --help            print this text\n"
           "exit codes: 0 success, 1 the run failed, 2 bad options, 3 the run logged content errors or a scene failed to load,\n"
           "            4 another game is running on the same data folder, 5 a window run found no display\n";
}

// Reads the arguments from left to right and stops at the first one it cannot accept, with the
// reason in error. RunGame looks at neither error nor help, so the caller has to act on both
// first.
AppOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions o;
    // Returns the value after option i and moves i onto it, so the loop's own ++i reaches the next
    // option. The value is taken whatever it looks like: "--content --headless" makes "--headless"
    // the content folder.
    auto need = [&](size_t& i) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = "missing value for " + args[i];
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        const std::string* v = nullptr;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--dump")
            o.dump = true;
        else if (a == "--low-memory")
            o.lowMemory = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--content") {
            if ((v = need(i))) o.contentDir = *v;
        } else if (a == "--scene") {
            if ((v = need(i))) o.scene = *v;
        } else if (a == "--minigame") {
            if ((v = need(i))) o.miniGame = *v;
            // An empty id is how AppOptions says that no mini-game was asked for, so accepting it
            // would start the normal game.
            if (v && v->empty()) o.error = "missing value for --minigame";
        } else if (a == "--data-dir") {
            if ((v = need(i))) o.dataDir = *v;
        } else if (a == "--log") {
            if ((v = need(i))) o.logFile = *v;
        } else if (a == "--script") {
            if ((v = need(i))) o.scriptFile = *v;
        } else if (a == "--screenshot") {
            if ((v = need(i))) o.screenshotDir = *v;
        } else if (a == "--frames") {
            if ((v = need(i))) {
                int n = 0;
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                // from_chars stops at the first character it cannot use, so end must reach the end
                // of the text: "12x" is refused there, "-5" by the sign test and a number above
                // INT_MAX by ec.
                if (v->empty() || ec != std::errc() || end != v->data() + v->size() || n < 0)
                    o.error = "bad frame count: '" + *v + "' (a whole number from 0 to " + std::to_string(INT_MAX) + ")";
                else
                    o.frames = n;
            }
        } else if (a == "--render-every") {
            if ((v = need(i))) {
                int n = 0;
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                if (v->empty() || ec != std::errc() || end != v->data() + v->size() || n < 1 || n > 1000)
                    o.error = "bad picture interval: '" + *v + "' (a whole number from 1 to 1000)";
                else
                    o.renderEvery = n;
            }
        } else if (a == "--fixed-dt") {
            if ((v = need(i))) {
                char* end = nullptr;
                float f = std::strtof(v->c_str(), &end);
                // strtof leaves end at the first character it did not use, so "1/60" is refused at
                // the slash while "0.0167" passes. It also reads "inf" and "nan", hence isfinite.
                if (v->empty() || *end || !std::isfinite(f) || f <= 0)
                    o.error = "bad frame length: '" + *v + "' (seconds, a finite number above 0)";
                else
                    o.fixedDt = f;
            }
        } else if (a == "--window") {
            if ((v = need(i))) {
                // Exactly "<width>x<height>", two whole numbers above 0 and nothing after them.
                int w = 0, h = 0;
                const char* b = v->data();
                const char* e = b + v->size();
                // For "1280x720" this reads 1280 and leaves xAt on the 'x'; the second parse must
                // use up the rest. "1280x" fails for lack of digits, "1280x720p" for the text left
                // over, "0x720" because the width is 0.
                auto [xAt, ec] = std::from_chars(b, e, w);
                bool ok = ec == std::errc() && xAt != b && xAt < e && *xAt == 'x';
                if (ok) {
                    auto [end, ec2] = std::from_chars(xAt + 1, e, h);
                    ok = ec2 == std::errc() && end == e && end != xAt + 1;
                }
                if (!ok || w <= 0 || h <= 0)
                    o.error = "bad window size: " + *v + " (width x height, e.g. 1280x720)";
                else
                    o.windowWidth = w, o.windowHeight = h;
            }
        } else
            o.error = "unknown option: " + a;
    }
    // A mini-game run becomes an ordinary scene choice here, so RunGameLogged loads the sandbox
    // like any other first scene.
    if (o.error.empty() && !o.miniGame.empty()) {
        if (!o.scene.empty())
            o.error = "--minigame opens its own scene; leave out --scene";
        else
            o.scene = MiniGameSandbox::sceneName;
    }
    return o;
}

namespace {
// Writes the object, then its children by recursion, two spaces for each level: depth 2 starts
// with four spaces. The inactive mark comes from the object's own flag; its parent's is not looked
// at.
void DumpObject(std::ostringstream& out, GameObject* go, int depth) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go->name << (go->activeSelf() ? "" : " (inactive)") << " [";
    bool first = true;
    for (auto& c : go->Components()) {
        out << (first ? "" : ", ") << c->GetType().name;
        first = false;
    }
    out << "]\n";
    for (Transform* t : go->transform()->Children()) DumpObject(out, t->gameObject(), depth + 1);
}

// F9 raises the low-memory notice in a window run (Linux sends none).
void OnDebugKey(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F9 && !e.key.repeat) EngineAccess::RaiseLowMemory<Application>();
}

// Window runs aim at 60 frames a second unless the game sets another rate.
void PaceFrame(std::chrono::steady_clock::time_point frameStart) {
    // The target counts from the start of the frame, so the frame's own work is part of the
    // interval. At 60 that is 1000000 / 60 = 16666 microseconds; after 10 ms of work about 6.7 ms
    // are slept. A frame that ran longer is not delayed.
    int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    auto target = frameStart + std::chrono::microseconds(1000000 / rate);
    std::this_thread::sleep_until(target);
}

// The project file; logs why and returns null when it is missing or unreadable.
std::optional<Json> ReadProject(const std::string& contentDir) {
    std::string file = contentDir + "/project.json";
    JsonReadResult read = JsonIO::ParseFile(file);
    if (read.missing) {
        Debug::LogError("no project.json in " + contentDir);
        return std::nullopt;
    }
    if (!read) {
        Debug::LogError("project file is unreadable: " + read.error);
        return std::nullopt;
    }
    if (!read.json->is_object()) {
        Debug::LogError("project file is unreadable: " + file + " must hold a JSON object");
        return std::nullopt;
    }
    // Both names may be left out, but one that is present must be a string, because RunGameLogged
    // later reads it as one. A wrong type ends the run with a logged reason.
    auto first = read.json->find("firstScene");
    if (first != read.json->end() && !first->is_string()) {
        Debug::LogError("project file is unreadable: " + file + " /firstScene must be a string");
        return std::nullopt;
    }
    auto product = read.json->find("productName");
    if (product != read.json->end() && !product->is_string()) {
        Debug::LogError("project file is unreadable: " + file + " /productName must be a string");
        return std::nullopt;
    }
    return read.json;
}
}  // namespace

std::string DumpScenes() {
    std::ostringstream out;
    for (auto& s : SceneList::All()) {
        out << "scene " << s->name << "\n";
        for (GameObject* r : s->roots) DumpObject(out, r, 1);
    }
    return out.str();
}

std::string NoDisplayReason() {
    // A driver named in SDL_VIDEODRIVER counts as the user's choice, so "dummy" passes when it is
    // set there and is refused when SDL picks it by itself.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool chosen = asked && *asked;
    std::string reason;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = SDL_GetError();
    } else {
        // Left to itself, SDL falls back to drivers that draw nowhere: no window a player sees.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!chosen && (driver == "offscreen" || driver == "dummy" || driver.empty())) reason = "only the " + driver + " video driver is available";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (reason.empty()) return {};
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string where = display && *display ? "DISPLAY=" + std::string(display) : "DISPLAY is not set";
    if (wayland && *wayland) where += ", WAYLAND_DISPLAY=" + std::string(wayland);
    return "no display could be opened (" + where + "; " + reason + "); run with --headless to play without a window";
}

namespace {
// The engine's default data folder, named here so the lock is taken before the engine starts.
std::string DataFolder() {
    // An empty variable counts as unset. With only HOME=/home/player the result is
    // /home/player/.local/share/kesh; with neither variable it is a folder relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kesh";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/kesh";
    return ".kesh-data";
}
}  // namespace

namespace {
int RunGameLogged(const AppOptions& options);

// With a log file, a player's terminal shows only warnings and errors; every line goes to the file.
int QuietTerminal(const std::string& logFile) {
    // When stderr is redirected nothing changes, and the 0 tells RunGame that there is nothing to
    // undo.
    if (!isatty(STDERR_FILENO)) return 0;
    Debug::SetStderrEnabled(false);
    std::fprintf(stderr, "log: %s (the terminal shows warnings and errors only)\n", logFile.c_str());
    return Debug::AddSink([](const LogLine& line) {
        if (line.type == LogType::Log) return;
        std::fprintf(stderr, "%s%s\n", line.type == LogType::Error ? "[error] " : "[warning] ", line.text.c_str());
    });
}
}  // namespace

int RunGame(const AppOptions& options) {
    int terminalSink = 0;
    if (!options.logFile.empty()) {
        if (Debug::SetLogFile(options.logFile))
            terminalSink = QuietTerminal(options.logFile);
        else
            std::fprintf(stderr, "cannot open log file %s\n", options.logFile.c_str());
    }
    int code = RunGameLogged(options);
    if (terminalSink) {
        Debug::Flush();
        // The filter goes before the normal stderr output comes back, so no line passes through
        // both.
        Debug::RemoveSink(terminalSink);
        Debug::SetStderrEnabled(true);
    }
    return code;
}

namespace {
int RunGameLogged(const AppOptions& options) {
    std::optional<Json> projectFile = ReadProject(options.contentDir);
    if (!projectFile) {
        Debug::Flush();
        return 1;
    }
    const Json& project = *projectFile;
    if (!options.headless) {
        if (std::string reason = NoDisplayReason(); !reason.empty()) {
            Debug::LogError(reason);
            Debug::Flush();
            return ExitNoDisplay;
        }
    }
    EngineConfig config;
    config.contentDir = options.contentDir;
    // The mini-game subfolder is added to a folder given with --data-dir as well as to the
    // default, and before the lock is taken, so the lock covers the folder really used.
    config.dataDir = options.dataDir.empty() ? DataFolder() : options.dataDir;
    // The sandbox keeps its saves apart from the player's.
    if (!options.miniGame.empty()) config.dataDir += MiniGameSandbox::dataSubfolder;
    // Before anything opens the folder's files: a second game leaves them to the first.
    Keshgame::DataFolderLock lock;
    // The lock is a local of the whole function, so it outlives Engine::Shutdown on the paths
    // below. ForgetSaves has to stay after it: a sandbox run must not reset saves that another run
    // is using.
    if (std::string busy; !lock.Take(config.dataDir, busy)) {
        std::fprintf(stderr, "%s; this game stops without touching it\n", busy.c_str());
        Debug::Flush();
        return ExitDataFolderInUse;
    }
    // Every sandbox run starts with the game unsolved.
    if (!options.miniGame.empty()) MiniGameSandbox::ForgetSaves(config.dataDir);
    config.headless = options.headless;
    config.frameDelta = options.fixedDt;
    config.renderEvery = options.renderEvery;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    config.screenshotDir = options.screenshotDir;
    config.scriptFile = options.scriptFile;
    Engine::Init(config);
    Application::productName() = project.value("productName", std::string("Kesh"));
    Debug::Log("data folder: " + Application::persistentDataPath());
    if (!options.miniGame.empty()) MiniGameSandbox::RequestedId() = options.miniGame;

    // --scene wins over firstScene from the project file. If both are empty the run ends with 1,
    // after a shutdown because the engine is already up.
    std::string first = options.scene.empty() ? project.value("firstScene", std::string()) : options.scene;
    if (first.empty() || !SceneManager::LoadSceneNow(first)) {
        Debug::LogError("cannot load the first scene '" + first + "'");
        Engine::Shutdown();
        return 1;
    }
    ScriptRunner* script = ScriptRunner::Playing();
    SdlEvents::OnEvent().Add(Delegate<void(const SDL_Event&)>(&OnDebugKey));
    // A headless run needs an end: it stops after its frames (600 by default), or when its
    // script ends (each step has its own time-out). A window run goes on until the player quits
    // or --frames runs out, on the real clock.
    int frames = options.frames >= 0 ? options.frames : (options.headless && !script ? 600 : -1);
    // With a script and no --frames, frames is -1 and this flag ends the loop instead. With
    // --frames the flag is false and the count decides, even if the script has steps left. The
    // default 600 frames are 10 seconds at 1/60.
    bool untilScriptEnds = options.headless && script && options.frames < 0;
    auto last = std::chrono::steady_clock::now();
    int played = 0;
    for (int i = 0; (frames < 0 || i < frames) && !Application::QuitRequested(); ++i, ++played) {
        if (options.headless) {
            Engine::Step(1);
        } else {
            auto now = std::chrono::steady_clock::now();
            // The clock was read just before the loop, so a measured first step would be close to
            // zero; the fixed length replaces it. Later steps run from one frame's start to the
            // next, sleep included.
            float dt = i == 0 ? options.fixedDt : std::chrono::duration<float>(now - last).count();
            last = now;
            Engine::Frame(dt);
            PaceFrame(now);
        }
        // Raised once, after the first frame has run; with --frames 0 it is not raised.
        if (i == 0 && options.lowMemory) EngineAccess::RaiseLowMemory<Application>();
        if (untilScriptEnds && script->Done()) {
            // The break skips the loop's own ++played, so the finished frame is counted here: a
            // script done in the third frame has played at 2, and it becomes 3.
            ++played;
            break;
        }
    }
    if (options.dump) std::fputs(DumpScenes().c_str(), stdout);
    // Comes before ExitCode is read, so a result set while the script finishes still counts.
    if (script) script->FinishRun(played);
    int code = Application::ExitCode();
    int contentErrors = ContentReader::ErrorCount(), failedLoads = SceneManager::FailedLoadCount();
    // Only a 0 is replaced, so a run that already failed with 1 keeps that code. Window and
    // headless runs are treated alike.
    if (code == 0 && (contentErrors > 0 || failedLoads > 0)) {
        Debug::LogError("the run failed: " + std::to_string(contentErrors) + " content error(s), " + std::to_string(failedLoads) +
                        " scene load(s) failed");
        code = ExitContentErrors;
    }
    SdlEvents::OnEvent().Remove(Delegate<void(const SDL_Event&)>(&OnDebugKey));
    Engine::Shutdown();
    return code;
}
}  // namespace

}  // namespace kesh

#pragma once
// Application: the run's folders and notices (focus, pause, low memory, quit).

#include <string>

#include "engine/core/Delegate.h"

namespace kesh {

class Application {
public:
    static inline Event<void()> lowMemory;
    static inline Event<void()> quitting;
    static inline Event<void(bool)> focusChanged;

    static bool isFocused() { return focused; }
    static bool isPaused() { return paused; }
    // Asks the run to end after this frame; the process exits with `exitCode`.
    static void Quit(int exitCode = 0);
    static int ExitCode() { return exitCode_; }
    static bool QuitRequested() { return quitRequested; }

    static const std::string& persistentDataPath() { return dataPath_; }
    static const std::string& dataPath() { return contentPath; }
    static std::string temporaryCachePath();
    static inline std::string productName = "Kesh";
    static inline std::string version = "0.1.0";
    static inline int targetFrameRate = -1;
    static inline bool runInBackground = true;

    // Tells every active behaviour (OnApplicationFocus / OnApplicationPause) and the listeners.
    static void Internal_SetFocus(bool hasFocus);
    static void Internal_SetPause(bool isPaused);
    static void Internal_RaiseLowMemory();
    static void Internal_SetPaths(const std::string& content, const std::string& data);
    static void Internal_Reset();

private:
    static inline bool focused = true, paused = false, quitRequested = false;
    static inline int exitCode_ = 0;
    static inline std::string dataPath_, contentPath;
};

}  // namespace kesh

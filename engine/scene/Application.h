#pragma once
// Application: the run's folders and notices (focus, pause, low memory, quit).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace kesh {

// The engine's language list, numbered as content and settings store them.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown
};

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DisplayResolution {
    int width = 0, height = 0, refreshRate = 60;
};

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
    // Vertical sync: 0 off, else the number of display refreshes per frame.
    static inline int vSyncCount = 1;
    static inline bool runInBackground = true;
    // Screen sleep time-out in seconds, or one of the two special values.
    static constexpr int NeverSleep = -1, SystemSleepSetting = -2;
    static inline int sleepTimeout = SystemSleepSetting;

    // The user's language from the locale settings (LC_ALL, LC_MESSAGES, LANG, LANGUAGE).
    static SystemLanguage systemLanguage();
    // A locale name such as "zh_CN.UTF-8" or "en" to the language list.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // Our builds are Linux desktop builds.
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isMobilePlatform() { return false; }
    // Local-area when an interface other than loopback is up, else not reachable.
    static NetworkReachability internetReachability();
    // The display's resolution (the window size until a renderer reports the display).
    static DisplayResolution currentResolution();
    // Opens an http or https address with the desktop's handler (xdg-open, started without a
    // shell). Other addresses are refused with an error; headless runs only record the address.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs() { return openedUrls; }

private:
    friend struct EngineAccess;
    static void Internal_SetResolution(DisplayResolution r) { resolution = r; }
    static inline std::function<NetworkReachability()> Internal_ReachabilityOverride;

    friend struct EngineAccess;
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
    static inline DisplayResolution resolution{};
    static inline std::vector<std::string> openedUrls;
};

}  // namespace kesh

#pragma once
// Application: the run's folders and notices (focus, pause, low memory, quit).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"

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
    static constexpr int NeverSleep = -1, SystemSleepSetting = -2;

    // What lasts one run: notices, settings, the state the platform reports.
    struct RunData {
        RunData();
        Event<void()> lowMemory;
        Event<void()> quitting;
        Event<void(bool)> focusChanged;
        std::string productName = "Kesh";
        std::string version = "0.1.0";
        int targetFrameRate = -1;
        int vSyncCount = 1;
        bool runInBackground = true;
        int sleepTimeout = SystemSleepSetting;
        bool focused = true, paused = false, quitRequested = false;
        int exitCode = 0;
        std::string persistentDataPath, contentPath;  // the configured folders of the run
        DisplayResolution resolution{};
        std::vector<std::string> openedUrls;
        std::function<NetworkReachability()> reachabilityOverride;
    };

    static Event<void()>& lowMemory() { return Run().lowMemory; }
    static Event<void()>& quitting() { return Run().quitting; }
    static Event<void(bool)>& focusChanged() { return Run().focusChanged; }

    static bool isFocused() { return Run().focused; }
    static bool isPaused() { return Run().paused; }
    // Asks the run to end after this frame; the process exits with `exitCode`.
    static void Quit(int exitCode = 0);
    static int ExitCode() { return Run().exitCode; }
    static bool QuitRequested() { return Run().quitRequested; }

    static const std::string& persistentDataPath() { return Run().persistentDataPath; }
    static const std::string& dataPath() { return Run().contentPath; }
    static std::string temporaryCachePath();
    static std::string& productName() { return Run().productName; }
    static std::string& version() { return Run().version; }
    static int& targetFrameRate() { return Run().targetFrameRate; }
    // Vertical sync: 0 off, else the number of display refreshes per frame.
    static int& vSyncCount() { return Run().vSyncCount; }
    static bool& runInBackground() { return Run().runInBackground; }
    // Screen sleep time-out in seconds, or one of the two special values.
    static int& sleepTimeout() { return Run().sleepTimeout; }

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
    static const std::vector<std::string>& OpenedURLs() { return Run().openedUrls; }

private:
    static RunData& Run() { return RunState::Get<RunData>(); }

    friend struct EngineAccess;
    static void Internal_SetResolution(DisplayResolution r) { Run().resolution = r; }
    static std::function<NetworkReachability()>& Internal_ReachabilityOverride() { return Run().reachabilityOverride; }
    // Tells every active behaviour (OnApplicationFocus / OnApplicationPause) and the listeners.
    static void Internal_SetFocus(bool hasFocus);
    static void Internal_SetPause(bool isPaused);
    static void Internal_RaiseLowMemory();
};

}  // namespace kesh

/*
 * Answers questions about the run and its surroundings (language, network, display) and passes
 * platform notices on to the game. Quit, focus and pause share one pattern: the state in RunData
 * changes first, then the active behaviours hear of it through ForEachActiveBehaviour, and a
 * repeat of the same state is dropped. Quit and focus go on to invoke an event for listeners.
 */
#include "engine/scene/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Scene.h"
#include "engine/scene/Engine.h"

namespace kesh {

namespace {
// Collects the enabled behaviours of active objects in all scenes first and calls `fn` afterwards,
// so a callback that adds or removes objects does not disturb the walk. The test before each call
// skips a behaviour whose handle has become empty through an earlier callback. An inactive object
// ends the walk for its whole subtree.
template <class F>
void ForEachActiveBehaviour(F&& fn) {
    std::vector<Ptr<MonoBehaviour>> all;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        for (auto& c : go->Components())
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->enabled()) all.emplace_back(mb);
        for (Transform* t : go->transform()->Children()) walk(t->gameObject());
    };
    for (auto& s : SceneList::All())
        for (GameObject* r : s->roots) walk(r);
    for (auto& b : all)
        if (b) fn(*b);
}
}  // namespace

Application::RunData::RunData() : persistentDataPath(Engine::Config().dataDir), contentPath(Engine::Config().contentDir) {}

void Application::Quit(int exitCode) {
    RunData& run = Run();
    // A later call may still set a nonzero code, while 0 leaves an earlier failure code in place:
    // Quit(3) and then Quit() exits with 3.
    if (exitCode != 0) run.exitCode = exitCode;
    if (run.quitRequested) return;
    // Set before the callbacks, so a Quit made from inside OnApplicationQuit returns above instead
    // of notifying everyone again.
    run.quitRequested = true;
    ForEachActiveBehaviour([](MonoBehaviour& b) { b.OnApplicationQuit(); });
    Run().quitting.Invoke();
}

std::string Application::temporaryCachePath() {
    // The error_code overload reports failure through `ec` instead of throwing. The folder is
    // named here, not created.
    std::error_code ec;
    return (std::filesystem::temp_directory_path(ec) / "kesh").string();
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    std::string lower;
    for (char c : locale) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view l = lower;
    // Cuts off region, encoding and variant: "pt_br.utf-8" gives "pt". The colon ends the first
    // entry of a LANGUAGE list, so "de:en" gives "de".
    std::string_view lang = l.substr(0, l.find_first_of("_-.@:"));
    if (lang == "zh") {
        // Chinese is split by region or script, searched in the whole lower-case name:
        // "zh_TW.UTF-8" is traditional, "zh_CN.UTF-8" simplified.
        bool traditional = l.find("tw") != l.npos || l.find("hk") != l.npos || l.find("mo") != l.npos || l.find("hant") != l.npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
        {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (auto& [code, language] : codes)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage Application::systemLanguage() {
    // The first variable with a usable value decides, in this order. "C" and "POSIX" name no
    // language and are passed over; with nothing left the answer is English.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(var);
        if (!v || !*v || std::string_view(v) == "C" || std::string_view(v) == "POSIX") continue;
        return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

NetworkReachability Application::internetReachability() {
    if (const auto& reachability = Run().reachabilityOverride) return reachability();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    // Stops at the first interface that is up, running and not loopback. An entry may have no
    // address, hence the null test.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

DisplayResolution Application::currentResolution() {
    // A width of 0 means that no resolution has been reported yet; the configured window size then
    // stands in, at 60 Hz.
    if (Run().resolution.width > 0) return Run().resolution;
    const auto& c = Engine::Config();
    return {c.windowWidth, c.windowHeight, 60};
}

bool Application::OpenURL(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool web = lower.starts_with("http://") || lower.starts_with("https://");
    // Control characters such as line breaks are refused anywhere in the address.
    bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (!web || !clean || url.size() <= 8) {
        Debug::LogError("OpenURL refused: only http and https addresses open");
        return false;
    }
    // Recorded before the launch, so OpenedURLs also lists an address whose handler then fails to
    // start.
    Run().openedUrls.push_back(url);
    if (Engine::Config().headless) {
        Debug::Log("OpenURL (headless, not opened): " + url);
        return true;
    }
    // Started directly (no shell), so the address is one argument whatever it contains.
    std::string error;
    if (Process::Start("xdg-open", {url}, "", false, &error) != 0) {
        Debug::LogError("OpenURL: xdg-open could not be started");
        return false;
    }
    return true;
}

void Application::Internal_SetFocus(bool hasFocus) {
    if (Run().focused == hasFocus) return;
    // The new state is stored before anyone is told, so a callback that asks isFocused sees the
    // value it was given.
    Run().focused = hasFocus;
    ForEachActiveBehaviour([hasFocus](MonoBehaviour& b) { b.OnApplicationFocus(hasFocus); });
    Run().focusChanged.Invoke(hasFocus);
}

void Application::Internal_SetPause(bool isPaused) {
    if (Run().paused == isPaused) return;
    Run().paused = isPaused;
    ForEachActiveBehaviour([isPaused](MonoBehaviour& b) { b.OnApplicationPause(isPaused); });
}

void Application::Internal_RaiseLowMemory() {
    Debug::Log("low memory");
    Run().lowMemory.Invoke();
}

}  // namespace kesh

#pragma once
// KitGUIControl: a kit's window manager (all static; each kit instantiates its own). It names
// windows by string, loads their templates from "Windows/" on first use, caches them, keeps the
// stack of shown windows, the current window and the one dark modal behind the topmost modal
// window. Kit names Screen, Window, DarkModal and darkModalTemplate.
//
// Every window and the layer are held by Ptr: a window or a layer destroyed behind the manager's
// back (a scene unloaded, a cleaned cache) drops out of the cache and of the shown list, and a
// new layer may be given to Internal_Init once the old one is gone.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RunState.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "kits/base/KitScreen.h"

namespace kesh {

// A registered window: its name and the template under "Windows/" it is made from.
struct KitWindowCfg {
    std::string screenName;
    std::string resourceName;
};

template <class Kit>
class KitGUIControl {
public:
    using Screen = typename Kit::Screen;
    using Window = typename Kit::Window;
    using DarkModal = typename Kit::DarkModal;
    using WindowChangeHandle = Delegate<void()>;

    static Event<void()>& On_WindowChangeHandle() { return s().On_WindowChangeHandle; }

    static void Internal_Init(Transform* windowLayerParent) {
        if (CheckInit() || !windowLayerParent) return;
        Forget();
        s()._isInit = true;
        s()._windowLayerParent = windowLayerParent;
        Subscribe(Screen::On_ShowingHandle(), &OnScreenShowing);
        Subscribe(Screen::On_ShowedHandle(), &OnScreenShowed);
        Subscribe(Screen::On_ClosingHandle(), &OnScreenClosing);
        Subscribe(Screen::On_ClosedHandle(), &OnScreenClosed);
        CreateDarkModal();
    }
    // Initialised on a layer that still exists.
    static bool CheckInit() { return s()._isInit && s()._windowLayerParent; }

    static void RegisterWindow(const KitWindowCfg& cfg) {
        if (s().cacheWindowCfgs.count(cfg.screenName)) {
            Debug::LogError("重复注册ScreenName：" + cfg.screenName);
            return;
        }
        s().cacheWindowCfgs.emplace(cfg.screenName, cfg);
    }

    static void OpenWindow(const std::string& name) { OpenWindow(name, false, {}); }
    static void OpenWindow(const std::string& name, bool closeCurrent, const ScreenArgs& args) {
        if (!CheckInit()) return;
        if (closeCurrent) CloseCurrentWindow();
        ChangeWindow(name, true, args);
    }
    static void CloseWindow(const std::string& name) { ChangeWindow(name, false, {}); }
    static void CloseCurrentWindow() { CloseWindow(std::string(CurrentWindowName())); }
    static void OpenOrCloseWindow(const std::string& name) {
        if (IsWindowShow(name))
            CloseWindow(name);
        else
            OpenWindow(name);
    }
    static void CloseAllWindows() {
        std::vector<std::string> shown = s().showWindowList;
        for (const std::string& name : shown) CloseWindow(name);
    }

    static void ChangeWindow(const std::string& name, bool show, const ScreenArgs& args) {
        if (!CheckInit() || name.empty()) return;
        // Closing never loads a window: one that was never made is not open.
        Window* window = show ? GetWindow(name) : CachedWindow(name);
        if (window && show) window->SetTopDepth();
        ChangeUI(window, show, args);
    }
    static void ChangeUI(Screen* screen, bool show, const ScreenArgs& args) {
        if (!screen) return;
        if (!show) {
            screen->SetScreenClose();
            return;
        }
        if (screen->isOpened) return;
        screen->MarkOpening();
        screen->SetShow(args);
    }

    static Window* GetWindow(const std::string& name) {
        if (!CheckInit()) return nullptr;
        if (Window* cached = CachedWindow(name)) return cached;
        const KitWindowCfg* cfg = GetWindowCfg(name);
        std::string path = "Windows/" + (cfg ? cfg->resourceName : name);
        GameObject* instance = InstantiateTemplate(path, false);
        if (!instance) return nullptr;
        Window* window = instance->GetComponent<Window>();
        if (!window) {
            Debug::LogError(name + "预制未添加KeshWindow脚本!");
            Destroy(instance);
            return nullptr;
        }
        // The content starts hidden; a target other than the root is hidden on its own.
        if (window->Target() != instance) {
            instance->SetActive(true);
            if (GameObject* target = window->Target()) target->SetActive(false);
        }
        window->screenName = name;
        s().cacheWindows[name] = window;
        return window;
    }
    static const KitWindowCfg* GetWindowCfg(const std::string& name) {
        auto it = s().cacheWindowCfgs.find(name);
        return it == s().cacheWindowCfgs.end() ? nullptr : &it->second;
    }

    static bool IsWindowShow(const std::string& name) {
        Prune();
        return ShownIndex(name) >= 0;
    }
    static bool IsCurrentWindow(const std::string& name) { return name == CurrentWindowName(); }
    static const std::string& CurrentWindowName() {
        Prune();
        return s().currentWindowName;
    }
    static Window* CurrentWindow() {
        Prune();
        return s().shownWindows.empty() ? nullptr : s().shownWindows.back().get();
    }
    static const std::vector<std::string>& CurrentWindowList() {
        Prune();
        return s().showWindowList;
    }
    static DarkModal* GetDarkModal() { return s().darkModal.get(); }
    static Transform* WindowLayer() { return s()._windowLayerParent.get(); }

    static void CleanWindow(const std::string& name) {
        auto it = s().cacheWindows.find(name);
        if (it == s().cacheWindows.end()) return;
        if (Window* window = it->second.get()) Destroy(window->gameObject());
        s().cacheWindows.erase(it);
        DropShown(name);
    }
    // Destroys every cached window that is neither shown nor open.
    static void CleanWindowCache() {
        Prune();
        std::vector<std::string> names;
        for (const auto& [name, window] : s().cacheWindows)
            if (window->isClosed && ShownIndex(name) < 0) names.push_back(name);
        for (const std::string& name : names) CleanWindow(name);
    }
    static void CleanUICache() { CleanWindowCache(); }
private:
    struct State {
        std::string currentWindowName;
        Ptr<Transform> _windowLayerParent;
        std::vector<std::string> showWindowList;
        // The windows of showWindowList, index for index.
        std::vector<Ptr<Window>> shownWindows;
        std::map<std::string, Ptr<Window>> cacheWindows;
        std::map<std::string, KitWindowCfg> cacheWindowCfgs;
        Ptr<DarkModal> darkModal;
        bool _isInit = false;
        Event<void()> On_WindowChangeHandle;
    };
    // One run's windows and listeners: a new engine run starts from nothing.
    static State& s() { return RunState::Get<State>(); }

    template <class E, class H>
    static void Subscribe(E& event, H handler) {
        if (!event.Contains(handler)) event.Add(handler);
    }

    // A fresh start on a new layer: windows of the old one are gone with it.
    static void Forget() {
        State& st = s();
        st.currentWindowName.clear();
        st.showWindowList.clear();
        st.shownWindows.clear();
        st.cacheWindows.clear();
        st.darkModal.reset();
    }

    static Window* CachedWindow(const std::string& name) {
        auto it = s().cacheWindows.find(name);
        return it == s().cacheWindows.end() ? nullptr : it->second.get();
    }

    static int ShownIndex(const std::string& name) {
        const auto& shown = s().showWindowList;
        auto it = std::find(shown.begin(), shown.end(), name);
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

    // Drops windows destroyed outside the manager; recomputes when a shown one went.
    static void Prune() {
        State& st = s();
        std::erase_if(st.cacheWindows, [](const auto& entry) { return !entry.second; });
        bool changed = false;
        for (size_t i = st.shownWindows.size(); i-- > 0;) {
            if (st.shownWindows[i]) continue;
            st.shownWindows.erase(st.shownWindows.begin() + static_cast<long>(i));
            st.showWindowList.erase(st.showWindowList.begin() + static_cast<long>(i));
            changed = true;
        }
        if (changed) Refresh();
    }
    // Takes a name off the shown list; false when it was not on it.
    static bool RemoveShown(const std::string& name) {
        int index = ShownIndex(name);
        if (index < 0) return false;
        s().showWindowList.erase(s().showWindowList.begin() + index);
        s().shownWindows.erase(s().shownWindows.begin() + index);
        return true;
    }
    static void DropShown(const std::string& name) {
        if (RemoveShown(name)) Refresh();
    }

    // Instantiates a template under the layer with its offsets (or local position) zeroed; the
    // copy starts inactive when `active` is false, so its creation hooks wait for its first show.
    static GameObject* InstantiateTemplate(const std::string& path, bool active) {
        GameObject* tpl = Resources::Load<GameObject>(path);
        if (!tpl) {
            Debug::LogError("未找到预制:" + path);
            return nullptr;
        }
        const bool wasActive = tpl->activeSelf();
        GameObject* instance = InstantiateInactive(tpl, s()._windowLayerParent.get(), false);
        if (!instance) return nullptr;
        if (auto* rect = dynamic_cast<RectTransform*>(instance->transform())) {
            rect->SetOffsetMin(Vector2(0, 0));
            rect->SetOffsetMax(Vector2(0, 0));
        } else {
            instance->transform()->SetLocalPosition(Vector3(0, 0, 0));
        }
        if (active && wasActive) instance->SetActive(true);
        return instance;
    }

    static void CreateDarkModal() {
        GameObject* instance = InstantiateTemplate(Kit::darkModalTemplate, true);
        if (!instance) return;
        instance->name = "DarkModal";
        s().darkModal = instance->GetComponent<DarkModal>();
        CheckDarkModal();
    }

    static void Refresh() {
        CheckCurrentWindow();
        CheckDarkModal();
    }
    static void CheckCurrentWindow() {
        const auto& shown = s().showWindowList;
        s().currentWindowName = shown.empty() ? std::string() : shown.back();
        On_WindowChangeHandle().Invoke();
    }
    static void CheckDarkModal() {
        DarkModal* dark = s().darkModal.get();
        if (!dark) return;
        const auto& shown = s().shownWindows;
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            Window* window = it->get();
            if (window && window->modal) {
                dark->Show(window);
                return;
            }
        }
        dark->Close();
    }

    static Window* AsWindow(Screen* screen) { return dynamic_cast<Window*>(screen); }

    static void OnScreenShowing(Screen* screen) {
        Window* window = AsWindow(screen);
        if (!window || !CheckInit()) return;
        if (ShownIndex(window->screenName) < 0) {
            s().showWindowList.push_back(window->screenName);
            s().shownWindows.emplace_back(window);
        }
        Refresh();
    }
    static void OnScreenShowed(Screen*) {}
    static void OnScreenClosing(Screen* screen) {
        Window* window = AsWindow(screen);
        if (!window || !CheckInit()) return;
        RemoveShown(window->screenName);
        Refresh();
    }
    static void OnScreenClosed(Screen* screen) {
        Window* window = AsWindow(screen);
        if (!window || !window->donotCache) return;
        s().cacheWindows.erase(window->screenName);
        Destroy(window->gameObject());
    }
};

}  // namespace kesh

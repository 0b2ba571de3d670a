#pragma once
// GUIControl: the static screen manager. Screens are named by strings; at most one view is
// current, any number of windows are shown (oldest first; the newest is the current window). A
// screen comes from the cache, else from a screen placed in the first scene, else from a template
// under the view or window folder; it stays cached after closing unless it says otherwise. A
// cached screen that was destroyed (by a scene change, say) is dropped and built again.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Record.h"
#include "framework/core/pools/CachePool.h"
#include "framework/core/screens/KeshComponent.h"
#include "framework/core/screens/KeshScreen.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/core/screens/ScreenName.h"
#include "framework/core/settings/KeshSetting.h"
#include "framework/core/settings/UICfgItem.h"

namespace kesh {

// A screen placed in the first scene.
class ScreenReferenceCfg : public Record {
    KESH_OBJECT(ScreenReferenceCfg, Record)
public:
    std::string screenName;
    Ptr<KeshScreen> referenceItem;
};

struct ScreenCacheCfg {
    std::string screenName;
    std::string resourceName;
};

struct ScreenCacheReferenceCfg {
    std::string screenName;
    Ptr<KeshScreen> referenceItem;
};

struct ScreenProperty {
    std::vector<UICfgItem> viewCfgs;
    std::vector<UICfgItem> windowCfgs;
    Ptr<Transform> viewLayerParent;
    Ptr<Transform> windowLayerParent;
    std::string viewFolder;
    std::string windowFolder;
};

struct ScreenReferenceProperty {
    std::vector<ScreenReferenceCfg> viewCfgs;
    std::vector<ScreenReferenceCfg> windowCfgs;
};

// The per-call show or close motion.
struct ScreenExtraParam {
    MotionRef effectMotion;
};

// Relays the showing, showed, closing and closed moments of one kind of screen, by name.
class GUIEventDispatcher {
public:
    using ScreenHandle = Delegate<void(std::string)>;
    Event<void(std::string)> OnShowingEvent;
    Event<void(std::string)> OnShowedEvent;
    Event<void(std::string)> OnClosingEvent;
    Event<void(std::string)> OnClosedEvent;

    void Internal_DispatchShowingEvent(const std::string& name) { OnShowingEvent.Invoke(name); }
    void Internal_DispatchShowedEvent(const std::string& name) { OnShowedEvent.Invoke(name); }
    void Internal_DispatchClosingEvent(const std::string& name) { OnClosingEvent.Invoke(name); }
    void Internal_DispatchClosedEvent(const std::string& name) { OnClosedEvent.Invoke(name); }
};

class GUIControl {
public:
    static GUIEventDispatcher& viewEvent();
    static GUIEventDispatcher& windowEvent();
    // Old and new values, when both names are screen-name values other than None.
    static Event<void(ScreenName, ScreenName)>& On_SceneChangeHandle();
    // Old and new names of every effective view change.
    static Event<void(std::string, std::string)>& On_ViewChangeHandle();
    // After every update of the shown-window list.
    static Event<void()>& On_WindowChangeHandle();

    // ---- configuration ------------------------------------------------------------------------------
    // Called by the root object before the first screen request; a second call takes the new
    // property (layers, folders) and keeps the caches.
    static void Internal_Init(const ScreenProperty& property, const ScreenReferenceProperty& reference);
    // The layers and folders of the last set-up; null before the first.
    static const ScreenProperty* Property();
    // A scene's host leaves: the screens under its layers (or already going) are forgotten, the
    // layers and folders in force before it come back (the registrations stay; none before it
    // leaves the screens without layers) and the window change fires once. Another host that set
    // up after it keeps its own layers.
    static void Internal_RestoreProperty(const std::optional<ScreenProperty>& previous, const Transform* leavingViewLayer,
                                         const Transform* leavingWindowLayer);
    static void RegisterView(const ScreenCacheCfg& cfg);
    static void RegisterWindow(const ScreenCacheCfg& cfg);
    static std::string GetScreenNameByResourceName(std::string_view resourceName);
    static bool IsMatchScreen(std::string_view name, ScreenName screen) { return GUIControlQuickCode::EqualTo(name, screen); }
    static KeshScreen* GetReferenceItem(std::string_view name, bool isScene);
    static const ScreenCacheCfg* GetViewCfg(std::string_view name);
    static const ScreenCacheCfg* GetWindowCfg(std::string_view name);

    // ---- views --------------------------------------------------------------------------------------
    static KeshView* GetView(std::string_view name);
    static KeshView* GetView(ScreenName name) { return GetView(Name(name)); }
    static KeshScene* GetScene(ScreenName name);
    static void ChangeView(std::string_view name, const ScreenArgs& args = {});
    static void ChangeView(ScreenName name, const ScreenArgs& args = {}) { ChangeView(Name(name), args); }
    static void ChangeSceneUI(ScreenName name, const ScreenArgs& args = {}) { ChangeView(name, args); }
    static KeshView* CurrentView();
    static KeshScene* CurrentScene();
    static const std::string& CurrentViewName();
    static const std::string& CurrentSceneName() { return CurrentViewName(); }
    static ScreenName CurrentViewScreenName() { return GUIControlQuickCode::ToScreenName(CurrentViewName()); }
    static const std::string& LastViewName();
    static ScreenName LastViewScreenName() { return GUIControlQuickCode::ToScreenName(LastViewName()); }
    static bool IsCurrentView(std::string_view name) { return name == CurrentViewName(); }
    static bool IsCurrentView(ScreenName name) { return IsCurrentView(Name(name)); }
    static void CleanView(std::string_view name);
    static void CleanViewCache();

    // ---- windows ------------------------------------------------------------------------------------
    static KeshWindow* GetWindow(std::string_view name);
    static KeshWindow* GetWindow(ScreenName name) { return GetWindow(Name(name)); }
    static void OpenWindow(std::string_view name, bool closeCurrent, MotionRef showMotion, const ScreenArgs& args = {});
    static void OpenWindow(std::string_view name, bool closeCurrent = false, const ScreenArgs& args = {}) {
        OpenWindow(name, closeCurrent, nullptr, args);
    }
    static void OpenWindow(ScreenName name, bool closeCurrent, MotionRef showMotion, const ScreenArgs& args = {}) {
        OpenWindow(Name(name), closeCurrent, std::move(showMotion), args);
    }
    static void OpenWindow(ScreenName name, bool closeCurrent = false, const ScreenArgs& args = {}) {
        OpenWindow(Name(name), closeCurrent, nullptr, args);
    }
    static void CloseWindow(std::string_view name, MotionRef closeMotion = nullptr);
    static void CloseWindow(ScreenName name, MotionRef closeMotion = nullptr) { CloseWindow(Name(name), std::move(closeMotion)); }
    static void CloseCurrentWindow() { CloseWindow(std::string(CurrentWindowName())); }
    static void CloseAllWindows();
    // Shows or hides a window without playing motions.
    static void ActiveWindow(std::string_view name, bool active = true, const ScreenArgs& args = {});
    static void ActiveWindow(ScreenName name) { ActiveWindow(Name(name), true); }
    static void ActiveWindow(ScreenName name, bool closeCurrent, const ScreenArgs& args);
    static void DeActiveWindow(std::string_view name) { ActiveWindow(name, false); }
    static void DeActiveWindow(ScreenName name) { DeActiveWindow(Name(name)); }
    static void HideAllWindows();
    static void OpenOrCloseWindow(std::string_view name);
    static void OpenOrCloseWindow(ScreenName name) { OpenOrCloseWindow(Name(name)); }
    static const std::string& CurrentWindowName();
    static ScreenName CurrentWindowScreenName() { return GUIControlQuickCode::ToScreenName(CurrentWindowName()); }
    static KeshWindow* CurrentWindow();
    static const std::vector<std::string>& CurrentWindowList();
    // The newest shown window that is modal and not being destroyed, or null; builds nothing.
    static KeshWindow* NewestModalWindow();
    static bool IsWindowShow(std::string_view name);
    static bool IsWindowShow(ScreenName name) { return IsWindowShow(Name(name)); }
    static bool IsCurrentWindow(std::string_view name) { return name == CurrentWindowName(); }
    static bool IsCurrentWindow(ScreenName name) { return IsCurrentWindow(Name(name)); }
    // A shown window is closed first, without motion, as any close.
    static void CleanWindow(std::string_view name);
    static void CleanWindowCache();

    // ---- shared -------------------------------------------------------------------------------------
    static void ChangeUI(KeshScreen* screen, bool show, const std::optional<ScreenExtraParam>& extra = std::nullopt,
                         const ScreenArgs& args = {});
    static void ActiveUI(KeshScreen* screen, bool active, const ScreenArgs* args = nullptr);
    // The template, or null after logging "未找到预制:" and the path.
    static GameObject* LoadPrefab(std::string_view path, Transform* parent = nullptr);
    static GameObject* LoadInstancePrefab(std::string_view path, Transform* parent);
    static void ResetPosition(Transform* node);

    // ---- components ---------------------------------------------------------------------------------
    template <class T>
    static T* InstanceComponent(std::string_view path, Transform* parent);
    // One instance per template path, built again once it is gone.
    template <class T>
    static T* SingletonComponent(std::string_view path, Transform* parent);
    static void CleanComponentCache();

    // ---- cache and memory ---------------------------------------------------------------------------
    static void CleanUICache();
    static void OnLowMemoryCallback() { CleanUICache(); }

    // The static screen events, as subscribed by Internal_Init.
    static void OnScreenShowing(KeshScreen* screen);
    static void OnScreenShowed(KeshScreen* screen);
    static void OnScreenClosing(KeshScreen* screen);
    static void OnScreenClosed(KeshScreen* screen);

    // A screen whose object is being destroyed: its cache entry goes, and it leaves the shown
    // list (or stops being the current view) unless a live screen of its name took its place.
    static void Internal_ForgetScreen(KeshScreen* screen);
    // The run is ending: screens are destroyed without close events or window changes.
    static bool Internal_IsRunEnding();

private:
    static std::string Name(ScreenName name) { return GUIControlQuickCode::ToStringName(name); }
    static void ChangeWindow(std::string_view name, bool show, const std::optional<ScreenExtraParam>& extra, const ScreenArgs& args);
    static void UpdateCurrentWindow();
    static CachePools& ComponentPools();
    static KeshComponent* CachedComponent(std::string_view path);
    static void StoreComponent(std::string_view path, KeshComponent* item);
};

template <class T>
T* GUIControl::InstanceComponent(std::string_view path, Transform* parent) {
    static_assert(std::is_base_of_v<KeshComponent, T>);
    GameObject* prefab = LoadPrefab(path, parent);
    if (!prefab) return nullptr;
    T* item = ComponentPools().GetOne<T>(prefab, parent);
    if (item) item->SetParent(parent);
    return item;
}

template <class T>
T* GUIControl::SingletonComponent(std::string_view path, Transform* parent) {
    if (T* live = dynamic_cast<T*>(CachedComponent(path))) return live;
    T* made = InstanceComponent<T>(path, parent);
    if (!made) return nullptr;
    StoreComponent(path, made);
    return made;
}

}  // namespace kesh

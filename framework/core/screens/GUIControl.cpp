/*
 * Finds, builds, shows and closes views and windows by name. A request goes through GetView or
 * GetWindow, which return the cached screen or build one, and then to ChangeUI or ActiveUI, which
 * call the screen. The screen's own events come back to the OnScreen handlers, which maintain the
 * list of shown windows and pass the events on to the view or window dispatcher. All state lives
 * in one ScreenState per run. Internal_Init has to come first: it stores the property without
 * which nothing is built and subscribes those handlers.
 */
#include "framework/core/screens/GUIControl.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/RunState.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "framework/core/app/KeshManager.h"
#include "framework/core/app/KeshModule.h"
#include "framework/core/util/KeshTool.h"

namespace kesh {

namespace {

// Entries keep the order in which they were first stored.
template <class T>
class NamedList {
public:
    // The pointer leads into the vector, so storing a new name or erasing one can invalidate it;
    // look the name up again afterwards.
    T* Find(std::string_view name) {
        auto it = Position(name);
        return it == entries.end() ? nullptr : &it->second;
    }
    // A known name keeps its place and gets the new value; an unknown one goes to the end.
    void Store(std::string_view name, T value) {
        if (T* found = Find(name))
            *found = std::move(value);
        else
            entries.emplace_back(std::string(name), std::move(value));
    }
    void Erase(std::string_view name) {
        auto it = Position(name);
        if (it != entries.end()) entries.erase(it);
    }
    std::vector<std::pair<std::string, T>>& All() { return entries; }

private:
    auto Position(std::string_view name) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
    }
    std::vector<std::pair<std::string, T>> entries;
};

struct ScreenState {
    GUIEventDispatcher viewEvent;
    GUIEventDispatcher windowEvent;
    Event<void(ScreenName, ScreenName)> onSceneChange;
    Event<void(std::string, std::string)> onViewChange;
    Event<void()> onWindowChange;
    // Changed by ChangeView before the views themselves change, and cleared when the current view
    // is cleaned or forgotten.
    std::string currentViewName;
    std::string lastViewName;
    // Follows the last entry of showWindowList and is empty when the list is; any change to the
    // list has to refresh it.
    std::string currentWindowName;
    // Names in the order they were shown, each once: OnScreenShowing adds a name and
    // OnScreenClosing removes it.
    std::vector<std::string> showWindowList;
    // The screen caches hold Ptr entries, so a name can still be present after its object is gone;
    // test the pointer as well as the entry.
    NamedList<Ptr<KeshView>> cacheViews;
    NamedList<Ptr<KeshWindow>> cacheWindows;
    NamedList<Ptr<KeshComponent>> cacheComponents;
    CachePools cacheComponentPools;
    NamedList<ScreenCacheCfg> cacheViewCfgs;
    NamedList<ScreenCacheCfg> cacheWindowCfgs;
    NamedList<ScreenCacheReferenceCfg> cacheReferenceViewCfgs;
    NamedList<ScreenCacheReferenceCfg> cacheReferenceWindowCfgs;
    // Empty until Internal_Init; until then BuildScreen returns null.
    std::optional<ScreenProperty> screenProperty;
    // Set when the run ends: the screens then go without any event.
    bool runEnding = false;
};

ScreenState& S() { return RunState::Get<ScreenState>(); }

// An empty name and the exact text "None" both stand for no screen.
bool IsNoScreen(std::string_view name) { return name.empty() || name == "None"; }

// This logs and stops nothing: the caller still stores the entry, so for a repeated name the later
// registration wins.
void CheckRegistration(std::string_view name, bool known) {
    if (name == "None") Debug::LogError("不能设置ScreenName为None!");
    if (known) Debug::LogError("重复注册ScreenName：" + std::string(name));
}

void RegisterReference(NamedList<ScreenCacheReferenceCfg>& map, const ScreenReferenceCfg& cfg) {
    CheckRegistration(cfg.screenName, map.Find(cfg.screenName) != nullptr);
    // A placed screen is switched off here so that it stays hidden until it is requested.
    if (cfg.referenceItem) cfg.referenceItem->gameObject()->SetActive(false);
    map.Store(cfg.screenName, ScreenCacheReferenceCfg{cfg.screenName, cfg.referenceItem});
}

template <class Handler>
void Resubscribe(Event<void(KeshScreen*)>& event, Handler handler) {
    KeshScreen::ScreenHandle h(handler);
    // Removing an equal handle first leaves one subscription; without it a second Internal_Init
    // would make the handler run twice for one event.
    event.Remove(h);
    event.Add(h);
}

// The cached screen of the name; a dead entry is dropped on the way.
template <class T>
T* LiveCached(NamedList<Ptr<T>>& cache, std::string_view name) {
    Ptr<T>* entry = cache.Find(name);
    if (!entry) return nullptr;
    if (T* live = entry->get()) return live;
    // A window that died without a close cannot stay shown; the name leaves the list first.
    if constexpr (std::is_same_v<T, KeshWindow>) {
        ScreenState& s = S();
        if (std::erase(s.showWindowList, std::string(name)) > 0) {
            // The dead entry goes before onWindowChange is invoked, so a listener that looks the
            // name up does not meet it again.
            cache.Erase(name);
            s.currentWindowName = s.showWindowList.empty() ? std::string() : s.showWindowList.back();
            if (!s.runEnding) s.onWindowChange.Invoke();
            return nullptr;
        }
    }
    cache.Erase(name);
    return nullptr;
}

// Steps 2 to 6 of a lookup: the placed screen, else a new instance of the template.
template <class T>
T* BuildScreen(std::string_view name) {
    constexpr bool isView = std::is_same_v<T, KeshView>;
    ScreenState& s = S();
    if (!s.screenProperty) return nullptr;
    const ScreenProperty& property = *s.screenProperty;
    GameObject* object = nullptr;
    bool instanced = false;
    // A placed screen wins over a configured prefab of the same name. If it has been destroyed the
    // lookup gives null and the prefab is used.
    if (KeshScreen* placed = GUIControl::GetReferenceItem(name, isView)) {
        object = placed->gameObject();
    } else {
        const ScreenCacheCfg* cfg = isView ? GUIControl::GetViewCfg(name) : GUIControl::GetWindowCfg(name);
        // For the name "Shop" with resource "ShopPanel" and folder "UI/Windows" the path is
        // "UI/Windows/ShopPanel". Without a configuration it is "UI/Windows/Shop", and an empty
        // folder leaves the resource name alone.
        std::string resource = cfg ? cfg->resourceName : std::string(name);
        const std::string& folder = isView ? property.viewFolder : property.windowFolder;
        std::string path = folder.empty() ? resource : folder + "/" + resource;
        Transform* parent = isView ? property.viewLayerParent.get() : property.windowLayerParent.get();
        object = GUIControl::LoadInstancePrefab(path, parent);
        instanced = true;
    }
    if (!object) return nullptr;
    GUIControl::ResetPosition(object->transform());
    T* screen = object->GetComponent<T>();
    if (!screen) {
        Debug::LogError(std::string(name) + (isView ? "预制未添加KeshView脚本!" : "预制未添加KeshWindow脚本!"));
        // A copy made for this request alone would pile up with every later request.
        if (instanced) KeshTool::DestroyObject(object);
        return nullptr;
    }
    // The event handlers key the caches and the shown list by screenName, so it must equal the
    // name stored below and be set before the screen is first shown.
    screen->screenName = std::string(name);
    if constexpr (isView)
        s.cacheViews.Store(name, Ptr<KeshView>(screen));
    else
        s.cacheWindows.Store(name, Ptr<KeshWindow>(screen));
    return screen;
}

// The result tells that a current window was there to take the request, not that it closed.
bool BackCurrentWindow() {
    KeshWindow* window = GUIControl::CurrentWindow();
    if (!window) return false;
    window->BackScreen();
    return true;
}

bool BackCurrentView() {
    KeshView* view = GUIControl::CurrentView();
    if (!view) return false;
    view->BackScreen();
    return true;
}

}  // namespace

// Part of the library's registration.
void RegisterGUIControlRun() {
    RunState::Register<ScreenState>();
    // While every object still exists: the end of a run closes nothing and tells no listener.
    Engine::RegisterModule({"screens", 95, nullptr, [] { S().runEnding = true; }, nullptr});
}

bool GUIControl::Internal_IsRunEnding() { return S().runEnding; }

GUIEventDispatcher& GUIControl::viewEvent() { return S().viewEvent; }
GUIEventDispatcher& GUIControl::windowEvent() { return S().windowEvent; }
Event<void(ScreenName, ScreenName)>& GUIControl::On_SceneChangeHandle() { return S().onSceneChange; }
Event<void(std::string, std::string)>& GUIControl::On_ViewChangeHandle() { return S().onViewChange; }
Event<void()>& GUIControl::On_WindowChangeHandle() { return S().onWindowChange; }

// ---- configuration ----------------------------------------------------------------------------------

void GUIControl::Internal_Init(const ScreenProperty& property, const ScreenReferenceProperty& reference) {
    ScreenState& s = S();
    // Stored as a whole, replacing the layers and folders of an earlier call, while the
    // configurations registered before stay and the new ones are added to them.
    s.screenProperty = property;
    for (const UICfgItem& item : property.viewCfgs) RegisterView(ScreenCacheCfg{item.screenName, item.resourceName});
    for (const UICfgItem& item : property.windowCfgs) RegisterWindow(ScreenCacheCfg{item.screenName, item.resourceName});
    for (const ScreenReferenceCfg& cfg : reference.viewCfgs) RegisterReference(s.cacheReferenceViewCfgs, cfg);
    for (const ScreenReferenceCfg& cfg : reference.windowCfgs) RegisterReference(s.cacheReferenceWindowCfgs, cfg);
    // Once each, however often the screens are set up.
    Resubscribe(KeshScreen::On_ShowingHandle(), &GUIControl::OnScreenShowing);
    Resubscribe(KeshScreen::On_ShowedHandle(), &GUIControl::OnScreenShowed);
    Resubscribe(KeshScreen::On_ClosingHandle(), &GUIControl::OnScreenClosing);
    Resubscribe(KeshScreen::On_ClosedHandle(), &GUIControl::OnScreenClosed);
    Delegate<void()> lowMemory(&GUIControl::OnLowMemoryCallback);
    KeshManager::OnLowMemoryHandle().Remove(lowMemory);
    KeshManager::OnLowMemoryHandle().Add(lowMemory);
    // The logic module's back key acts on the current window, else the current view.
    LogicModule::backCurrentWindow() = &BackCurrentWindow;
    LogicModule::backCurrentView() = &BackCurrentView;
}

// The pointer leads into the run's state, so a later Internal_Init or Internal_RestoreProperty
// changes what it shows.
const ScreenProperty* GUIControl::Property() { return S().screenProperty ? &*S().screenProperty : nullptr; }

// Drops the screens of a host that goes away, without closing them, and gives the layers and
// folders back to the previous host. The names are gathered first and erased afterwards, because
// erasing would disturb the walk over the caches.
void GUIControl::Internal_RestoreProperty(const std::optional<ScreenProperty>& previous, const Transform* leavingViewLayer,
                                          const Transform* leavingWindowLayer) {
    ScreenState& s = S();
    auto leaving = [&](const KeshScreen* screen) {
        // A screen that is gone or about to be destroyed counts as leaving, wherever it sits.
        if (!screen || screen->IsDestroyPending()) return true;
        const Transform* node = screen->transform();
        return (leavingViewLayer && node->IsChildOf(leavingViewLayer)) || (leavingWindowLayer && node->IsChildOf(leavingWindowLayer));
    };
    std::vector<std::string> windows, views;
    for (const auto& [name, window] : s.cacheWindows.All())
        if (leaving(window.get())) windows.push_back(name);
    for (const auto& [name, view] : s.cacheViews.All())
        if (leaving(view.get())) views.push_back(name);
    for (const std::string& name : windows) {
        std::erase(s.showWindowList, name);
        s.cacheWindows.Erase(name);
    }
    for (const std::string& name : views) {
        // Left in place, the name would make ChangeView return at once when the same view is asked
        // for again.
        if (name == s.currentViewName) s.currentViewName.clear();
        s.cacheViews.Erase(name);
    }
    // Only while the leaving host's layers are the ones in force.
    if (s.screenProperty && s.screenProperty->windowLayerParent.get() == leavingWindowLayer &&
        s.screenProperty->viewLayerParent.get() == leavingViewLayer) {
        if (previous) {
            // Layers and folders alone are given back; the other values of the property stay as
            // they are.
            s.screenProperty->viewLayerParent = previous->viewLayerParent;
            s.screenProperty->windowLayerParent = previous->windowLayerParent;
            s.screenProperty->viewFolder = previous->viewFolder;
            s.screenProperty->windowFolder = previous->windowFolder;
        } else {
            // With no previous host the layer parents become empty and the folders keep their
            // values.
            s.screenProperty->viewLayerParent.reset();
            s.screenProperty->windowLayerParent.reset();
        }
    }
    // Runs even when no window was dropped, so onWindowChange is invoked once per call unless the
    // run is ending.
    UpdateCurrentWindow();
}

void GUIControl::RegisterView(const ScreenCacheCfg& cfg) {
    CheckRegistration(cfg.screenName, S().cacheViewCfgs.Find(cfg.screenName) != nullptr);
    S().cacheViewCfgs.Store(cfg.screenName, cfg);
}

void GUIControl::RegisterWindow(const ScreenCacheCfg& cfg) {
    CheckRegistration(cfg.screenName, S().cacheWindowCfgs.Find(cfg.screenName) != nullptr);
    S().cacheWindowCfgs.Store(cfg.screenName, cfg);
}

std::string GUIControl::GetScreenNameByResourceName(std::string_view resourceName) {
    if (resourceName.empty()) return {};
    // Views are searched before windows, and within a map the entry registered first wins when two
    // share a resource.
    for (auto* map : {&S().cacheViewCfgs, &S().cacheWindowCfgs})
        for (const auto& [name, cfg] : map->All())
            if (cfg.resourceName == resourceName) return name;
    return {};
}

KeshScreen* GUIControl::GetReferenceItem(std::string_view name, bool isScene) {
    auto& map = isScene ? S().cacheReferenceViewCfgs : S().cacheReferenceWindowCfgs;
    ScreenCacheReferenceCfg* cfg = map.Find(name);
    // Null both for an unknown name and for a placed screen that has been destroyed.
    return cfg ? cfg->referenceItem.get() : nullptr;
}

const ScreenCacheCfg* GUIControl::GetViewCfg(std::string_view name) { return S().cacheViewCfgs.Find(name); }
const ScreenCacheCfg* GUIControl::GetWindowCfg(std::string_view name) { return S().cacheWindowCfgs.Find(name); }

// ---- views ------------------------------------------------------------------------------------------

KeshView* GUIControl::GetView(std::string_view name) {
    if (IsNoScreen(name)) return nullptr;
    if (KeshView* cached = LiveCached(S().cacheViews, name)) return cached;
    return BuildScreen<KeshView>(name);
}

// The view is built and cached even if it is no KeshScene; the result is then null.
KeshScene* GUIControl::GetScene(ScreenName name) { return dynamic_cast<KeshScene*>(GetView(name)); }

void GUIControl::ChangeView(std::string_view name, const ScreenArgs& args) {
    ScreenState& s = S();
    if (name == s.currentViewName) return;
    // Both names are copied because the hooks below can change the state, and the caller's text
    // may be part of it.
    std::string oldName = s.currentViewName;
    std::string newName(name);
    // Both names are set before any screen is touched, so hooks that ask for the current view get
    // the new name, and a nested request for it returns at once.
    s.lastViewName = oldName;
    s.currentViewName = newName;
    if (!IsNoScreen(oldName)) ChangeUI(GetView(oldName), false);
    // An empty or "None" name closes the old view and shows nothing. Going from "Home" to ""
    // leaves "Home" as the last view, no current view, and still invokes onViewChange.
    if (!IsNoScreen(newName)) ChangeUI(GetView(newName), true, std::nullopt, args);
    ScreenName oldValue = GUIControlQuickCode::ToScreenName(oldName);
    ScreenName newValue = GUIControlQuickCode::ToScreenName(newName);
    // Needs both names to map to a ScreenName other than None, so the first view of a run raises
    // onViewChange below but not this event.
    if (oldValue != ScreenName::None && newValue != ScreenName::None) S().onSceneChange.Invoke(oldValue, newValue);
    S().onViewChange.Invoke(oldName, newName);
}

KeshView* GUIControl::CurrentView() { return S().currentViewName.empty() ? nullptr : GetView(S().currentViewName); }
KeshScene* GUIControl::CurrentScene() { return dynamic_cast<KeshScene*>(CurrentView()); }
const std::string& GUIControl::CurrentViewName() { return S().currentViewName; }
const std::string& GUIControl::LastViewName() { return S().lastViewName; }

void GUIControl::CleanView(std::string_view name) {
    ScreenState& s = S();
    Ptr<KeshView>* entry = s.cacheViews.Find(name);
    if (!entry) return;
    // A copy of the handle, as closing runs hooks that can change the cache and invalidate entry.
    Ptr<KeshView> view = *entry;
    if (view) view->CloseScreen();
    if (name == s.currentViewName) s.currentViewName.clear();
    // Tested again because the hooks of the close may already have destroyed the view.
    if (view) KeshTool::DestroyObject(view->gameObject());
    s.cacheViews.Erase(name);
}

void GUIControl::CleanViewCache() {
    std::vector<std::string> names;
    // The names are gathered first because CleanView erases from this list. The current view is
    // kept, and entries whose view is gone are left for the next lookup to drop.
    for (const auto& [name, view] : S().cacheViews.All())
        if (name != S().currentViewName && view) names.push_back(name);
    for (const std::string& name : names) CleanView(name);
}

// ---- windows ----------------------------------------------------------------------------------------

KeshWindow* GUIControl::NewestModalWindow() {
    // A copy: a lookup may drop a window that is gone.
    // Only the cache: a listed name whose window is gone must not build a new one here.
    ScreenState& s = S();
    // Walks from the newest window back. With A and B modal and C not, shown in that order, the
    // result is B.
    for (auto it = s.showWindowList.rbegin(); it != s.showWindowList.rend(); ++it) {
        Ptr<KeshWindow>* entry = s.cacheWindows.Find(*it);
        KeshWindow* window = entry ? entry->get() : nullptr;
        if (window && window->modal && !window->IsDestroyPending()) return window;
    }
    return nullptr;
}

KeshWindow* GUIControl::GetWindow(std::string_view name) {
    if (IsNoScreen(name)) return nullptr;
    if (KeshWindow* cached = LiveCached(S().cacheWindows, name)) return cached;
    return BuildScreen<KeshWindow>(name);
}

void GUIControl::OpenWindow(std::string_view name, bool closeCurrent, MotionRef showMotion, const ScreenArgs& args) {
    std::string requested(name);  // closing the current window may run code that changes the caller's text
    if (closeCurrent) CloseCurrentWindow();
    std::optional<ScreenExtraParam> extra;
    // Without a motion the extra stays empty, and ChangeUI then clears the motion left from an
    // earlier call.
    if (showMotion) extra = ScreenExtraParam{std::move(showMotion)};
    ChangeWindow(requested, true, extra, args);
}

void GUIControl::CloseWindow(std::string_view name, MotionRef closeMotion) {
    std::optional<ScreenExtraParam> extra;
    if (closeMotion) extra = ScreenExtraParam{std::move(closeMotion)};
    ChangeWindow(name, false, extra, {});
}

void GUIControl::ChangeWindow(std::string_view name, bool show, const std::optional<ScreenExtraParam>& extra, const ScreenArgs& args) {
    if (IsNoScreen(name)) return;
    KeshWindow* window = GetWindow(name);
    if (!window) return;
    // Raised before it is shown, so handlers that run during the showing find the window at its
    // new depth.
    if (show) window->SetTopDepth();
    ChangeUI(window, show, extra, args);
}

void GUIControl::CloseAllWindows() {
    // A copy, because OnScreenClosing takes names out of the list during the loop. Windows close
    // oldest first.
    std::vector<std::string> names = S().showWindowList;
    for (const std::string& name : names) CloseWindow(name);
}

// Calls ActiveScreen or DeActiveScreen directly: unlike ChangeWindow it neither raises the window
// nor sets a motion.
void GUIControl::ActiveWindow(std::string_view name, bool active, const ScreenArgs& args) {
    if (IsNoScreen(name)) return;
    ActiveUI(GetWindow(name), active, &args);
}

// The flag differs from the overload above: false with a text name deactivates that window, while
// false with a ScreenName activates it and leaves the current one open.
void GUIControl::ActiveWindow(ScreenName name, bool closeCurrent, const ScreenArgs& args) {
    if (closeCurrent) CloseCurrentWindow();
    ActiveWindow(Name(name), true, args);
}

void GUIControl::HideAllWindows() {
    // A copy here too, since deactivating a window can change the list.
    std::vector<std::string> names = S().showWindowList;
    for (const std::string& name : names) DeActiveWindow(name);
}

void GUIControl::OpenOrCloseWindow(std::string_view name) {
    // A window leaves the list when it starts to close, so one that is still closing counts as not
    // shown and is opened again.
    if (IsWindowShow(name))
        CloseWindow(name);
    else
        OpenWindow(name);
}

const std::string& GUIControl::CurrentWindowName() { return S().currentWindowName; }

KeshWindow* GUIControl::CurrentWindow() { return S().currentWindowName.empty() ? nullptr : GetWindow(S().currentWindowName); }

// This is the live list, not a copy; take a copy before a loop that opens or closes windows.
const std::vector<std::string>& GUIControl::CurrentWindowList() { return S().showWindowList; }

bool GUIControl::IsWindowShow(std::string_view name) {
    const auto& list = S().showWindowList;
    return std::find(list.begin(), list.end(), name) != list.end();
}

void GUIControl::CleanWindow(std::string_view name) {
    ScreenState& s = S();
    std::string key(name);  // the caller's text may change in the hooks
    Ptr<KeshWindow>* entry = s.cacheWindows.Find(key);
    if (!entry) return;
    // Keeps its own handle, since the hooks below can erase or move the cache entry.
    Ptr<KeshWindow> window = *entry;
    // Hooks of the close may clean the window themselves (donotCache).
    if (window && window->IsOpened() && !window->IsDestroyPending()) window->DeActiveScreen();
    if (window) KeshTool::DestroyObject(window->gameObject());
    // Looked up anew, as the earlier pointer may be invalid after the hooks.
    entry = s.cacheWindows.Find(key);
    // Erases a dead entry or this window's own. A different live window that the hooks stored
    // under the same name stays cached.
    if (entry && (!*entry || entry->get() == window.get())) s.cacheWindows.Erase(key);
}

void GUIControl::CleanWindowCache() {
    std::vector<std::string> names;
    // Takes windows that are neither listed nor open; the names are gathered first because
    // CleanWindow erases from the cache.
    for (const auto& [name, window] : S().cacheWindows.All())
        if (window && !IsWindowShow(name) && window->IsClosed()) names.push_back(name);
    for (const std::string& name : names) CleanWindow(name);
}

// ---- shared -----------------------------------------------------------------------------------------

void GUIControl::ChangeUI(KeshScreen* screen, bool show, const std::optional<ScreenExtraParam>& extra, const ScreenArgs& args) {
    // Null is accepted, so callers can pass the result of a lookup straight in.
    if (!screen) return;
    // No extra means an empty motion, which is assigned all the same and so replaces the one from
    // the last call.
    MotionRef motion = extra ? extra->effectMotion : MotionRef();
    if (show) {
        screen->showMotion = motion;
        screen->ShowScreen(args);
    } else {
        screen->closeMotion = motion;
        screen->CloseScreen();
    }
}

// A null args pointer picks the ActiveScreen overload without arguments, which keeps that case
// apart from an empty argument list.
void GUIControl::ActiveUI(KeshScreen* screen, bool active, const ScreenArgs* args) {
    if (!screen) return;
    if (!active)
        screen->DeActiveScreen();
    else if (args)
        screen->ActiveScreen(*args);
    else
        screen->ActiveScreen();
}

GameObject* GUIControl::LoadPrefab(std::string_view path, Transform*) {
    auto* prefab = Resources::Load<GameObject>(path);
    // Logged here once; LoadInstancePrefab and BuildScreen then pass the null on without a further
    // message.
    if (!prefab) Debug::LogError("未找到预制:" + std::string(path));
    return prefab;
}

GameObject* GUIControl::LoadInstancePrefab(std::string_view path, Transform* parent) {
    GameObject* prefab = LoadPrefab(path, parent);
    return prefab ? KeshTool::Instance(prefab, parent) : nullptr;
}

void GUIControl::ResetPosition(Transform* node) {
    if (!node) return;
    // A RectTransform is placed by its offsets, so it gets its own reset; a plain node just
    // returns to its parent's origin.
    if (dynamic_cast<RectTransform*>(node))
        KeshTool::ResetRectTransformOffset(node);
    else
        node->SetLocalPosition({0, 0, 0});
}

// ---- components -------------------------------------------------------------------------------------

CachePools& GUIControl::ComponentPools() { return S().cacheComponentPools; }

// Null for an unknown path and also for a component that has been destroyed, whose entry stays
// until StoreComponent replaces it.
KeshComponent* GUIControl::CachedComponent(std::string_view path) {
    Ptr<KeshComponent>* entry = S().cacheComponents.Find(path);
    return entry ? entry->get() : nullptr;
}

void GUIControl::StoreComponent(std::string_view path, KeshComponent* item) { S().cacheComponents.Store(path, Ptr<KeshComponent>(item)); }

// Destroys the free pooled items while those in use live on. cacheComponents keeps its names, and
// an entry whose object is gone reads as null.
void GUIControl::CleanComponentCache() { S().cacheComponentPools.UnloadUnused(); }

// The current view, the shown windows and the pooled components in use survive this.
void GUIControl::CleanUICache() {
    CleanViewCache();
    CleanWindowCache();
    CleanComponentCache();
}

// ---- the shown-window list --------------------------------------------------------------------------

void GUIControl::UpdateCurrentWindow() {
    ScreenState& s = S();
    // The newest remaining window becomes current: with A and B listed, closing B makes A current.
    // Listeners are told even when the name is unchanged.
    s.currentWindowName = s.showWindowList.empty() ? std::string() : s.showWindowList.back();
    if (!s.runEnding) s.onWindowChange.Invoke();
}

void GUIControl::OnScreenShowing(KeshScreen* screen) {
    // Copied because the listeners called below may change or destroy the screen.
    std::string name = screen->screenName;
    if (dynamic_cast<KeshWindow*>(screen)) {
        // Showing a listed window again keeps its place: with A and B listed, showing A leaves B
        // current.
        if (!IsWindowShow(name)) S().showWindowList.push_back(name);
        // The list and current name are brought up to date before the dispatch, so showing
        // listeners already see this window in the list.
        UpdateCurrentWindow();
        S().windowEvent.Internal_DispatchShowingEvent(name);
    } else {
        S().viewEvent.Internal_DispatchShowingEvent(name);
    }
}

void GUIControl::OnScreenShowed(KeshScreen* screen) {
    bool window = dynamic_cast<KeshWindow*>(screen) != nullptr;
    (window ? S().windowEvent : S().viewEvent).Internal_DispatchShowedEvent(screen->screenName);
}

void GUIControl::OnScreenClosing(KeshScreen* screen) {
    std::string name = screen->screenName;
    if (dynamic_cast<KeshWindow*>(screen)) {
        // Removed when the closing starts, so during it the window below already counts as
        // current.
        std::erase(S().showWindowList, name);
        UpdateCurrentWindow();
        S().windowEvent.Internal_DispatchClosingEvent(name);
    } else {
        S().viewEvent.Internal_DispatchClosingEvent(name);
    }
}

void GUIControl::OnScreenClosed(KeshScreen* screen) {
    // Listeners can destroy the screen during the dispatch, so the handle, the name and the kind
    // are all taken before it.
    Ptr<KeshScreen> alive(screen);
    std::string name = screen->screenName;
    bool window = dynamic_cast<KeshWindow*>(screen) != nullptr;
    (window ? S().windowEvent : S().viewEvent).Internal_DispatchClosedEvent(name);
    // A screen already being destroyed has nothing left to clean.
    if (!alive || !screen->donotCache || screen->IsDestroyPending()) return;
    // For donotCache screens closing also means leaving the cache and being destroyed, so the next
    // request builds or looks up the screen afresh.
    if (window)
        CleanWindow(name);
    else
        CleanView(name);
}

// Takes a screen out of the records without closing it or running its hooks. It touches an entry
// if that is this screen's own or dead, so a successor of the same name is left alone.
void GUIControl::Internal_ForgetScreen(KeshScreen* screen) {
    ScreenState& s = S();
    const std::string& name = screen->screenName;
    // BuildScreen sets the name before caching, so a screen without one has no entry to remove.
    if (name.empty()) return;
    if (auto* window = dynamic_cast<KeshWindow*>(screen)) {
        Ptr<KeshWindow>* entry = s.cacheWindows.Find(name);
        if (entry && (entry->get() == window || !*entry)) s.cacheWindows.Erase(name);
        if (s.cacheWindows.Find(name)) return;  // a new window of that name took its place
        // Listeners hear of it if the name was still listed; a window that closed normally has
        // left the list already.
        if (std::erase(s.showWindowList, name) > 0) UpdateCurrentWindow();
        return;
    }
    auto* view = dynamic_cast<KeshView*>(screen);
    Ptr<KeshView>* entry = s.cacheViews.Find(name);
    if (entry && (entry->get() == view || !*entry)) s.cacheViews.Erase(name);
    // Cleared when no other view has taken the name, so that ChangeView can show that view again
    // instead of returning early.
    if (!s.cacheViews.Find(name) && name == s.currentViewName) s.currentViewName.clear();
}

}  // namespace kesh

KESH_TYPE(kesh::ScreenReferenceCfg) { KESH_FIELDS(kesh::ScreenReferenceCfg, screenName, referenceItem); }

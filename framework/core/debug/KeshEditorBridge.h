/*
 * Holds a set of typed events for each run and gives every event an accessor for subscribing and a
 * method for firing. Tooling attaches through the accessors, while framework code calls
 * DebugObject or an Internal_ method, which hands its arguments to Fire. Both sides reach the same
 * RunData through Run(), so a listener has to subscribe again after each engine start.
 */
#pragma once
// KeshEditorBridge: the hub through which framework code calls editor tooling. Each operation
// fires its event when someone listens; in the player nobody does, so they do nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/RunState.h"

namespace kesh {

class Object;

class KeshEditorBridge {
public:
    using PopupSelected = std::function<void(int)>;

    // This and the accessors below return references into the current RunData, so fetch them anew
    // instead of keeping one across an engine start.
    static Event<void(Object*)>& OnDebugObject() { return Run().OnDebugObject; }
    static Event<void(const std::string&)>& OnCSVFileReloadHandle() { return Run().OnCSVFileReloadHandle; }
    static Event<void(const std::string&)>& OnCSVFileChangedHandle() { return Run().OnCSVFileChangedHandle; }
    static Event<void(const std::string&)>& OnPreprocessBuildHandle() { return Run().OnPreprocessBuildHandle; }
    static Event<void(const std::string&)>& OnPostprocessBuildHandle() { return Run().OnPostprocessBuildHandle; }
    static Event<void(Rect, const std::vector<std::string>&, int, PopupSelected)>& OnSearchablePopupHandle() { return Run().OnSearchablePopupHandle; }
    static Event<void()>& OnExitedFromPlayModeHandle() { return Run().OnExitedFromPlayModeHandle; }
    static Event<void()>& OnOpenAudioSystemWindowHandle() { return Run().OnOpenAudioSystemWindowHandle; }

    static void DebugObject(Object* context) { Fire(OnDebugObject(), context); }
    static void Internal_CSVFileReload(const std::string& filePath) { Fire(OnCSVFileReloadHandle(), filePath); }
    static void Internal_CSVFileChanged(const std::string& filePath) { Fire(OnCSVFileChangedHandle(), filePath); }
    static void Internal_PreprocessBuild(const std::string& path) { Fire(OnPreprocessBuildHandle(), path); }
    static void Internal_PostprocessBuild(const std::string& path) { Fire(OnPostprocessBuildHandle(), path); }
    // The chosen index comes back only through onSelected. With no listener the callback is
    // dropped without being called, so a caller must not wait for it.
    static void Internal_ShowSearchablePopup(Rect activatorRect, const std::vector<std::string>& options, int current,
                                             PopupSelected onSelected) {
        Fire(OnSearchablePopupHandle(), activatorRect, options, current, std::move(onSelected));
    }
    static void Internal_ExitedFromPlayMode() { Fire(OnExitedFromPlayModeHandle()); }
    static void Internal_OpenAudioSystemWindow() { Fire(OnOpenAudioSystemWindowHandle()); }

private:
    template <class E, class... A>
    static void Fire(const E& event, A&&... args) {
        // Testing for listeners first is what turns an operation into a no-op when nothing is
        // attached. Arguments are forwarded, so the popup's moved callback reaches the event
        // without an extra copy.
        if (!event.IsEmpty()) event.Invoke(std::forward<A>(args)...);
    }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        // Each signature here must match the return type of its accessor above, which binds a
        // reference to the field; change both together.
        Event<void(Object*)> OnDebugObject;
        Event<void(const std::string&)> OnCSVFileReloadHandle;
        Event<void(const std::string&)> OnCSVFileChangedHandle;
        Event<void(const std::string&)> OnPreprocessBuildHandle;
        Event<void(const std::string&)> OnPostprocessBuildHandle;
        Event<void(Rect, const std::vector<std::string>&, int, PopupSelected)> OnSearchablePopupHandle;
        Event<void()> OnExitedFromPlayModeHandle;
        Event<void()> OnOpenAudioSystemWindowHandle;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

#pragma once
// KeshEditorBridge: the hub through which framework code calls editor tooling. Each operation
// fires its event when someone listens; in the player nobody does, so they do nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace kesh {

class Object;

class KeshEditorBridge {
public:
    using PopupSelected = std::function<void(int)>;

    static inline Event<void(Object*)> OnDebugObject;
    static inline Event<void(const std::string&)> OnCSVFileReloadHandle;
    static inline Event<void(const std::string&)> OnCSVFileChangedHandle;
    static inline Event<void(const std::string&)> OnPreprocessBuildHandle;
    static inline Event<void(const std::string&)> OnPostprocessBuildHandle;
    static inline Event<void(Rect, const std::vector<std::string>&, int, PopupSelected)> OnSearchablePopupHandle;
    static inline Event<void()> OnExitedFromPlayModeHandle;
    static inline Event<void()> OnOpenAudioSystemWindowHandle;

    static void DebugObject(Object* context) { Fire(OnDebugObject, context); }
    static void Internal_CSVFileReload(const std::string& filePath) { Fire(OnCSVFileReloadHandle, filePath); }
    static void Internal_CSVFileChanged(const std::string& filePath) { Fire(OnCSVFileChangedHandle, filePath); }
    static void Internal_PreprocessBuild(const std::string& path) { Fire(OnPreprocessBuildHandle, path); }
    static void Internal_PostprocessBuild(const std::string& path) { Fire(OnPostprocessBuildHandle, path); }
    static void Internal_ShowSearchablePopup(Rect activatorRect, const std::vector<std::string>& options, int current,
                                             PopupSelected onSelected) {
        Fire(OnSearchablePopupHandle, activatorRect, options, current, std::move(onSelected));
    }
    static void Internal_ExitedFromPlayMode() { Fire(OnExitedFromPlayModeHandle); }
    static void Internal_OpenAudioSystemWindow() { Fire(OnOpenAudioSystemWindowHandle); }

private:
    template <class E, class... A>
    static void Fire(const E& event, A&&... args) {
        if (!event.IsEmpty()) event.Invoke(std::forward<A>(args)...);
    }
};

}  // namespace kesh

#pragma once
// LevelPopups: the pop-ups particular to one room (a diary page, a radio, a dialogue), shown next
// to what was clicked. A room's own pop-up registers how it shows and goes; a pop-up nobody
// registered is copied from the template "UI/<name>" under the UI front layer, once per run, and
// moved to the point on each show.

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"

namespace kesh {

class LevelPopups {
public:
    using ShowFn = std::function<void(float x, float y, const std::string& id)>;
    using DestroyFn = std::function<void()>;

    // The pop-ups the game cleans up, in the order they go.
    static constexpr const char* Diary1908BPop = "Diary1908BPop";
    static constexpr const char* Dialog1929BPop = "Dialog1929BPop";
    static constexpr const char* Radio1929GPop = "Radio1929GPop";
    static constexpr const char* Smoke64BPop = "Smoke64BPop";

    // Replaces the template copy for `name` with the room's own show and destroy.
    static void Register(const std::string& name, ShowFn show, DestroyFn destroy);
    // At the screen point (x, y); `id` is for the pop-ups that show one of several things.
    static void Show(const std::string& name, float x, float y, const std::string& id = "");
    // The template copy shown for `name`; none when none is alive.
    static GameObject* Shown(const std::string& name);
    // Every pop-up of the run goes: the four named above in their order, then the others.
    static void DestroyAll();

    struct Entry {
        ShowFn show;
        DestroyFn destroy;
    };
    struct RunData {
        std::map<std::string, Entry> registered;
        std::map<std::string, Ptr<GameObject>> copies;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }

private:
    static void Destroy(const std::string& name);
};

}  // namespace kesh

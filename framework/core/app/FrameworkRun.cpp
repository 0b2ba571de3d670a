#include "framework/core/app/FrameworkRun.h"

#include <vector>

#include "engine/scene/Engine.h"

namespace kesh {

namespace {
struct RunHooks {
    std::vector<std::function<void()>> starts, stops;
};

RunHooks& Hooks() {
    static RunHooks* hooks = [] {
        auto* h = new RunHooks();  // never freed: exit order of statics must not matter
        Engine::RegisterModule(EngineModule{
            "framework_core", -100,
            [] {
                // By index: a reset may register further resets.
                for (size_t i = 0; i < Hooks().starts.size(); ++i) Hooks().starts[i]();
            },
            nullptr,
            [] {
                for (size_t i = 0; i < Hooks().stops.size(); ++i) Hooks().stops[i]();
            }});
        return h;
    }();
    return *hooks;
}
}  // namespace

// Part of the library's registration.
void RegisterFrameworkRunModule() { Hooks(); }

void FrameworkRun::OnEngineStart(std::function<void()> reset) { Hooks().starts.push_back(std::move(reset)); }

void FrameworkRun::OnEngineStop(std::function<void()> cleanup) { Hooks().stops.push_back(std::move(cleanup)); }

}  // namespace kesh

#pragma once
// LevelChangeSeam: the level-change callback (previous level name, new level name) that the year
// triggers listen to. The level change controller posts it when it changes the year in place.

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"

namespace kesh::world {

struct LevelChangeSeam {
    using Handler = Delegate<void(const std::string&, const std::string&)>;
    static Event<void(const std::string&, const std::string&)>& onLevelChanged() { return Run().onLevelChanged; }

    // The run's listeners; each run starts with none.
    struct RunData {
        Event<void(const std::string&, const std::string&)> onLevelChanged;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh::world

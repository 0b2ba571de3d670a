#pragma once
// The editor drop-down list of the games shown in the mini-game window: one entry per component
// of type Game under the window's `child` object, in hierarchy order, its value and label the
// name of the component's parent object. The table argument is not read.
//
// GUIControl::GetWindow builds the window from its template when none is cached, so asking for
// the list can make the window.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/screens/GUIControl.h"
#include "framework/core/screens/KeshWindow.h"
#include "framework/core/screens/ScreenName.h"
#include "framework/tables/ConfigUtil.h"

namespace kesh {

class ScreenConfigUtil {
public:
    // Empty unless `currentWindow` is set.
    template <class Game>
    static std::vector<PopUpDataCollection> GetConfigDropdownList(const IConfig* /*table*/, bool currentWindow) {
        std::vector<PopUpDataCollection> list;
        if (!currentWindow) return list;
        KeshWindow* window = GUIControl::GetWindow(ScreenName::MiniGame);
        GameObject* child = window ? window->child.get() : nullptr;
        if (!child) return list;
        for (Game* game : child->GetComponentsInChildren<Game>(true)) {
            Transform* parent = game->transform()->parent();
            std::string name = parent ? parent->gameObject()->name : std::string();
            list.push_back({name, name});
        }
        return list;
    }
};

}  // namespace kesh

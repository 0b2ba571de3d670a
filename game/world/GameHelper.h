#pragma once
// GameHelper: the pick lists and labels that scene data is authored with, per kind of status.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/tables/ConfigUtil.h"
#include "game/world/status/SaveType.h"

namespace kesh {

class GameHelper {
public:
    // The ids a kind offers (rows of its table); none for kinds kept nowhere.
    static std::vector<PopUpDataCollection> GetIdSelectionListForSaveType(SaveType type);
    // The value names of a kind and id, each value being the index of its name.
    static std::vector<PopUpDataCollection> GetValueSelectionListForSaveType(SaveType type, const std::string& id);
    static std::string GetIdTextForSaveType(SaveType type);
    static std::string GetConditionTextForSaveType(SaveType type);
    // The direct children, in order.
    static std::vector<Transform*> GetAllChilds(const Transform* parent);
};

}  // namespace kesh

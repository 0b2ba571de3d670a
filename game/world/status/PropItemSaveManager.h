#pragma once
// PropItemSaveManager: the prop inventory, the items owned in display order and whether each has
// been used. Adding, using and clearing announce the item on the game bus (plainly and keyed by
// the id) and on the framework bus, and mark the inventory dirty.

#include <string>

#include "framework/core/events/GameEventCenter.h"
#include "game/world/status/BaseGameSaveManager.h"

namespace kesh {

struct PropItemData {
    std::string propItemId;
    // Display position among the items not yet used; a used item keeps its last position.
    int currentIndex = 0;
    bool isUsed = false;
};

struct PropItemsData {
    // In display order.
    OrderedDict<PropItemData> propItemDatas;
};

void to_json(SaveJson& j, const PropItemData& d);
void from_json(const SaveJson& j, PropItemData& d);
void to_json(SaveJson& j, const PropItemsData& d);
void from_json(const SaveJson& j, PropItemsData& d);

class PropItemSaveManager : public BaseGameSaveManager<PropItemSaveManager, PropItemsData> {
public:
    std::string SaveKey() const override { return "PropItemSaveManager"; }

    // Logs "已经获得该道具！" for an item owned already.
    void AddPropItem(const std::string& id);
    // Nothing for an item not owned; logs for one used already.
    void UsePropItem(const std::string& id);
    // Removes an owned item, announced as a use.
    void ClearPropItem(const std::string& id);
    // Uses every owned item in display order.
    void UseAllRemainProp();

    const PropItemData* GetDictionaryPropItemData(const std::string& id) const;
    bool IsGetPropItem(const std::string& id) const { return GetDictionaryPropItemData(id) != nullptr; }
    bool IsPropItemExist(const std::string& id) const { return Data() && IsGetPropItem(id); }
    bool IsPropItemUsed(const std::string& id) const {
        const PropItemData* item = GetDictionaryPropItemData(id);
        return item && item->isUsed;
    }
    // Owned items not yet used.
    int GetPropItemNums() const { return GetRemainPropCount(); }
    int GetRemainPropCount() const;
    // Owned items, used or not.
    int GetGainedPropsCount() const { return Data() ? static_cast<int>(Data()->propItemDatas.size()) : 0; }
    bool CheckIsNull() const { return Data() == nullptr; }

private:
    // Sorts by position (stable) and numbers the unused items 0, 1, 2, ...
    void UpDatePropItemIndex();
    void Announce(EventId id, const std::string& propId);
};

}  // namespace kesh

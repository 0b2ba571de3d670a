#pragma once
// PropItemSaveManager: the prop inventory, the items owned in the order they came and whether
// each has been used. Adding and using announce the item on the game bus (plainly and keyed by
// the id) and on the framework bus, and mark the inventory dirty.

#include <string>
#include <vector>

#include "framework/data/SubSaveData.h"

namespace kesh {

struct PropItemData {
    std::string propItemId;
    // Display position among the items not yet used.
    int currentIndex = 0;
    bool isUsed = false;
};

class PropItemSaveManager : public Keshgame::SubSaveData<PropItemSaveManager> {
public:
    std::string SaveKey() const { return "PropItemSaveManager"; }

    // Logs "已经获得该道具！" for an item owned already.
    void AddPropItem(const std::string& id);
    // Nothing for an item not owned; logs for one used already.
    void UsePropItem(const std::string& id);

    bool IsGetPropItem(const std::string& id) const { return Find(id) != nullptr; }
    bool IsPropItemUsed(const std::string& id) const {
        const PropItemData* item = Find(id);
        return item && item->isUsed;
    }
    const std::vector<PropItemData>& PropItemDatas() const { return propItemDatas; }

private:
    const PropItemData* Find(const std::string& id) const;
    PropItemData* Find(const std::string& id) { return const_cast<PropItemData*>(static_cast<const PropItemSaveManager*>(this)->Find(id)); }
    int RemainCount() const;

    std::vector<PropItemData> propItemDatas;
};

}  // namespace kesh

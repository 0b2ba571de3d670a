/*
 * Adds and uses prop items so that the list already holds the change when the bubble event and the
 * shared announcement go out.
 */
#include "game/world/PropItemSaveManager.h"

#include "engine/core/Debug.h"
#include "framework/core/GameEventCenter.h"
#include "framework/core/KeshEventCenter.h"

namespace kesh {

namespace {
void Announce(EventId id, const std::string& propId) {
    GameEventCenter::PostEvent(id, propId);
    GameEventCenter::PostConfigEvent(id, propId);
    KeshEventCenter::PostEvent("SaveDataChenged");
}
}  // namespace

const PropItemData* PropItemSaveManager::Find(const std::string& id) const {
    for (const PropItemData& item : propItemDatas)
        if (item.propItemId == id) return &item;
    return nullptr;
}

int PropItemSaveManager::RemainCount() const {
    int remain = 0;
    for (const PropItemData& item : propItemDatas)
        if (!item.isUsed) ++remain;
    return remain;
}

void PropItemSaveManager::AddPropItem(const std::string& id) {
    if (IsGetPropItem(id)) {
        Debug::Log("已经获得该道具！");
        return;
    }
    // RemainCount runs before the push, so the new item does not count itself: with three items
    // owned and one of them used, it gets index 2.
    propItemDatas.push_back({id, RemainCount(), false});
    KeshEventCenter::PostEvent("BubbleSetPos");
    Debug::Log("非延迟获取道具: " + id);
    Announce(EventId::PropItemGet, id);
    SetDirty();
}

void PropItemSaveManager::UsePropItem(const std::string& id) {
    PropItemData* item = Find(id);
    if (!item) return;
    if (item->isUsed) {
        Debug::Log("道具：" + id + " 已经被使用");
        return;
    }
    // Last write through the pointer: a listener called below may add an item, and a vector that
    // grows would leave the pointer dangling.
    item->isUsed = true;
    KeshEventCenter::PostEvent("BubbleSetPos");
    Announce(EventId::PropItemUse, id);
    SetDirty();
    Debug::Log("使用道具： " + id);
}

}  // namespace kesh

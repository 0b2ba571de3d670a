/*
 * Keeps the prop inventory as a dictionary whose order is the display order. Adding, using and
 * clearing share one path: check ownership, change the entry, renumber, then announce. The
 * renumbering comes before the announcement, so a listener that looks at the inventory finds the
 * final positions. Lookups go through GetDictionaryPropItemData, which also covers the case of no
 * data.
 */
#include "game/world/status/PropItemSaveManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "framework/core/events/GameEventCenter.h"
#include "framework/core/events/KeshEventCenter.h"
#include "framework/core/screens/GUIControl.h"

namespace kesh {

void to_json(SaveJson& j, const PropItemData& d) {
    j = SaveJson{{"propItemId", d.propItemId}, {"currentIndex", d.currentIndex}, {"isUsed", d.isUsed}};
}
void from_json(const SaveJson& j, PropItemData& d) {
    ReadMember(j, "propItemId", d.propItemId);
    ReadMember(j, "currentIndex", d.currentIndex);
    ReadMember(j, "isUsed", d.isUsed);
}
void to_json(SaveJson& j, const PropItemsData& d) { j = SaveJson{{"propItemDatas", DictJson(d.propItemDatas)}}; }
void from_json(const SaveJson& j, PropItemsData& d) {
    // A missing or null member leaves the dictionary as it was.
    if (auto it = j.find("propItemDatas"); it != j.end() && !it->is_null()) d.propItemDatas = ReadDict<PropItemData>(*it);
}

// The pointer is good only until the next add, use or clear, since each of them rebuilds the
// dictionary.
const PropItemData* PropItemSaveManager::GetDictionaryPropItemData(const std::string& id) const {
    const PropItemsData* data = Data();
    if (!data) return nullptr;
    auto it = data->propItemDatas.find(id);
    return it == data->propItemDatas.end() ? nullptr : &it->second;
}

int PropItemSaveManager::GetRemainPropCount() const {
    const PropItemsData* data = Data();
    if (!data) return 0;
    int remain = 0;
    for (const auto& entry : data->propItemDatas)
        if (!entry.second.isUsed) ++remain;
    return remain;
}

// Needs Data() to be there; the callers have checked it. With A 0, B 1 and C 2, using B leaves B
// at 1 and moves C to 1; the stable sort then keeps B ahead of C on later passes, although their
// positions are equal.
void PropItemSaveManager::UpDatePropItemIndex() {
    auto& dict = Data()->propItemDatas;
    std::vector<std::pair<std::string, PropItemData>> items(dict.begin(), dict.end());
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.second.currentIndex < b.second.currentIndex; });
    // The dictionary keeps insertion order, so it has to be emptied and refilled for the sorted
    // order to become its own.
    dict.clear();
    int next = 0;
    for (auto& [id, item] : items) {
        if (!item.isUsed) item.currentIndex = next++;
        dict[id] = item;
    }
}

void PropItemSaveManager::Announce(EventId id, const std::string& propId) {
    GameEventCenter::PostEvent(id, propId);
    GameEventCenter::PostConfigEvent(id, propId);
    KeshEventCenter::PostEvent("SaveDataChenged");
    SetDirty();
}

void PropItemSaveManager::AddPropItem(const std::string& id) {
    if (!Data()) return;
    if (IsGetPropItem(id)) {
        Debug::Log("已经获得该道具！");
        return;
    }
    // The right side is evaluated before the entry is created, so the count leaves out the new
    // item: with two unused items it gets position 2, behind both.
    Data()->propItemDatas[id] = PropItemData{id, GetRemainPropCount(), false};
    UpDatePropItemIndex();
    KeshEventCenter::PostEvent("BubbleSetPos");
    // The prop-get window hides when it is showing without having been opened.
    if (KeshWindow* window = GUIControl::GetWindow(ScreenName::PopupProp))
        if (!window->IsOpened() && window->gameObject()->activeSelf()) window->gameObject()->SetActive(false);
    Debug::Log("非延迟获取道具: " + id);
    Announce(EventId::PropItemGet, id);
}

void PropItemSaveManager::UsePropItem(const std::string& id) {
    if (!IsGetPropItem(id)) return;
    // This reference is dead once UpDatePropItemIndex has cleared the dictionary, so the flag is
    // set before that call and the item is not touched after it.
    PropItemData& item = Data()->propItemDatas[id];
    if (item.isUsed) {
        Debug::Log("道具：" + id + " 已经被使用");
        return;
    }
    item.isUsed = true;
    UpDatePropItemIndex();
    KeshEventCenter::PostEvent("BubbleSetPos");
    Announce(EventId::PropItemUse, id);
    Debug::Log("使用道具： " + id);
}

void PropItemSaveManager::ClearPropItem(const std::string& id) {
    if (!IsGetPropItem(id)) return;
    Data()->propItemDatas.erase(id);
    Debug::Log("清除道具" + id);
    // Closes the gap the item left: clearing B from A 0, B 1, C 2 gives C position 1.
    UpDatePropItemIndex();
    KeshEventCenter::PostEvent("BubbleSetPos");
    Announce(EventId::PropItemUse, id);
}

void PropItemSaveManager::UseAllRemainProp() {
    const PropItemsData* data = Data();
    if (!data) return;
    // The ids are copied first because each UsePropItem rebuilds the dictionary, which would break
    // a loop running over it. Items used already are in the list too and only produce a log line.
    std::vector<std::string> ids;
    for (const auto& entry : data->propItemDatas) ids.push_back(entry.first);
    for (const std::string& id : ids) UsePropItem(id);
}

}  // namespace kesh

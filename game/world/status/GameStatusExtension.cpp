/*
 * Sends a status parameter to the place that keeps its type of status. StatusKindOf describes the
 * type, the kind's home picks a row of function pointers for writing, testing and erasing, and
 * StatusKey turns the id into the stored key. The list tests are built on TypeToBool. Config
 * events use the kind's event id with the parameter's own id, not the stored key.
 */
#include "game/world/status/GameStatusExtension.h"

#include "engine/core/Debug.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/StatusKinds.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

namespace {

// With a null parameter or an empty id, setting and deleting do nothing and a test is false.
bool Usable(const StatusParam* param) { return param && !param->id.empty(); }

// What a home does with a stored key and the record's number; a null entry is a step the home
// does not have.
struct Home {
    // The two prop homes ignore the number: any write adds the item or marks it used.
    void (*write)(const std::string& key, int value);
    // The status stores need the exact number. The prop homes compare only with zero or not zero,
    // so a value of 0 holds while the item has not been got or used.
    bool (*test)(const std::string& key, int value);
    void (*erase)(const std::string& key);
};

// Lambdas without captures convert to plain function pointers, which lets the whole table be
// constexpr.
template <class Store>
constexpr Home StoreHome() {
    return {[](const std::string& key, int value) { Store::Instance().SetStatus(key, value, true); },
            [](const std::string& key, int value) { return Store::Instance().GetStatus(key) == value; },
            [](const std::string& key) { Store::Instance().DeleteStatus(key); }};
}

PropItemSaveManager& Props() { return PropItemSaveManager::Instance(); }

// By StatusHome.
constexpr Home homes[] = {
    {nullptr, nullptr, nullptr},
    StoreHome<GameStatusSaveManager>(),
    StoreHome<DiaryStatusSaveManager>(),
    StoreHome<SurveySaveManager>(),
    StoreHome<MiniGameStatusSaveManager>(),
    {[](const std::string& key, int) { Props().AddPropItem(key); },
     [](const std::string& key, int value) { return Props().IsGetPropItem(key) == (value != 0); }, nullptr},
    {[](const std::string& key, int) { Props().UsePropItem(key); },
     [](const std::string& key, int value) { return Props().IsPropItemUsed(key) == (value != 0); }, nullptr},
    {nullptr, [](const std::string& key, int) { return PlayerData::Instance().CurLevel().levelName == key; }, nullptr},
};
// HomeOf indexes the table by the enum's number without a range check, so the rows must follow the
// order of StatusHome. This catches a missing or extra row, but not two rows that have changed
// places.
static_assert(std::size(homes) == static_cast<size_t>(StatusHome::Year) + 1);

const Home& HomeOf(const StatusKind& kind) { return homes[static_cast<size_t>(kind.home)]; }

}  // namespace

void GameStatusExtension::SetStatus(const StatusParam* param) {
    if (!Usable(param)) return;
    const StatusKind& kind = StatusKindOf(param->type);
    if (auto write = HomeOf(kind).write)
        write(StatusKey(kind, param->id), param->Value());
    else
        Debug::Log(SaveTypeName(param->type) + "-还没有添加的方式");
}

void GameStatusExtension::DelStatus(const StatusParam* param) {
    if (!Usable(param)) return;
    const StatusKind& kind = StatusKindOf(param->type);
    auto erase = HomeOf(kind).erase;
    // Both conditions are needed: a kind can rule out deletion even though its home has an erase
    // step.
    if (kind.deletable && erase)
        erase(StatusKey(kind, param->id));
    else
        Debug::Log(SaveTypeName(param->type) + "-还没有删除的方式");
}

bool GameStatusExtension::TypeToBool(const StatusParam* param) {
    if (!Usable(param)) return false;
    const StatusKind& kind = StatusKindOf(param->type);
    if (auto test = HomeOf(kind).test) return test(StatusKey(kind, param->id), param->Value());
    Debug::LogError("未知的状态机设置情况");
    return false;
}

bool GameStatusExtension::TypeToAllBool(const std::vector<const StatusParam*>& list) {
    // Null entries are skipped and an empty list gives true. An entry with an empty id is not
    // skipped; it tests false and so fails the whole list.
    for (const StatusParam* param : list)
        if (param && !TypeToBool(param)) return false;
    return true;
}

bool GameStatusExtension::TypeToAllBool(const std::vector<StatusParam>& list) {
    for (const StatusParam& param : list)
        if (!TypeToBool(param)) return false;
    return true;
}

// True when no entry holds, which is not the opposite of TypeToAllBool: for one entry that holds
// and one that does not, both give false. Here an entry with an empty id counts as not holding, so
// it does not fail the list.
bool GameStatusExtension::TypeToFalseBool(const std::vector<const StatusParam*>& list) {
    for (const StatusParam* param : list)
        if (param && TypeToBool(param)) return false;
    return true;
}

bool GameStatusExtension::TypeToFalseBool(const std::vector<StatusParam>& list) {
    for (const StatusParam& param : list)
        if (TypeToBool(param)) return false;
    return true;
}

EventId GameStatusExtension::SaveTypeToConfigEventId(SaveType type) {
    EventId event = StatusKindOf(type).event;
    if (event == EventId::None) Debug::Log("未设置" + SaveTypeName(type) + "转事件ID");
    return event;
}

void GameStatusExtension::AddConfigEvent(const StatusParam& param, EventHandle<> handler) {
    GameEventCenter::AddConfigListener(SaveTypeToConfigEventId(param.type), param.id, std::move(handler));
}

// Needs the same type and id as the AddConfigEvent call, since these two choose where the handler
// is looked for; the parameter's value plays no part.
void GameStatusExtension::RemoveConfigEvent(const StatusParam& param, const EventHandle<>& handler) {
    GameEventCenter::RemoveConfigListener(SaveTypeToConfigEventId(param.type), param.id, handler);
}

}  // namespace kesh

#include "game/world/status/GameStatusExtension.h"

#include "engine/core/Debug.h"
#include "game/world/status/PlayerData.h"
#include "game/world/status/PropItemSaveManager.h"
#include "game/world/status/StatusSaveManagers.h"

namespace kesh {

namespace {

bool Usable(const StatusParam* param) { return param && !param->id.empty(); }

// The window kinds are stored under the kind's name followed by the id.
std::string WindowKey(const StatusParam& param) { return SaveTypeName(param.type) + param.id; }

void LogNoWrite(SaveType type) { Debug::Log(SaveTypeName(type) + "-还没有添加的方式"); }
void LogNoDelete(SaveType type) { Debug::Log(SaveTypeName(type) + "-还没有删除的方式"); }

}  // namespace

void GameStatusExtension::SetStatus(const StatusParam* param) {
    if (!Usable(param)) return;
    const std::string& id = param->id;
    int n = param->Value();
    switch (param->type) {
        case SaveType::GameStatus:
            GameStatusSaveManager::Instance().SetStatus(id, n, true);
            break;
        case SaveType::Diary:
            DiaryStatusSaveManager::Instance().SetStatus(id, n, true);
            break;
        case SaveType::Survey:
            SurveySaveManager::Instance().SetStatus(id, n, true);
            break;
        case SaveType::MiniGame:
            MiniGameStatusSaveManager::Instance().SetStatus(id, n, true);
            break;
        case SaveType::MiniGameWindow:
            MiniGameStatusSaveManager::Instance().SetStatus(WindowKey(*param), n, true);
            break;
        case SaveType::DiaryWindow:
            DiaryStatusSaveManager::Instance().SetStatus(WindowKey(*param), n, true);
            break;
        case SaveType::PropItemGet:
            PropItemSaveManager::Instance().AddPropItem(id);
            break;
        case SaveType::PropItemUse:
            PropItemSaveManager::Instance().UsePropItem(id);
            break;
        default:
            LogNoWrite(param->type);
            break;
    }
}

void GameStatusExtension::DelStatus(const StatusParam* param) {
    if (!Usable(param)) return;
    switch (param->type) {
        case SaveType::GameStatus:
            GameStatusSaveManager::Instance().DeleteStatus(param->id);
            break;
        case SaveType::Diary:
            DiaryStatusSaveManager::Instance().DeleteStatus(param->id);
            break;
        case SaveType::Survey:
            SurveySaveManager::Instance().DeleteStatus(param->id);
            break;
        default:
            LogNoDelete(param->type);
            break;
    }
}

bool GameStatusExtension::TypeToBool(const StatusParam* param) {
    if (!Usable(param)) return false;
    const std::string& id = param->id;
    int n = param->Value();
    switch (param->type) {
        case SaveType::GameStatus:
            return GameStatusSaveManager::Instance().GetStatus(id) == n;
        case SaveType::Diary:
            return DiaryStatusSaveManager::Instance().GetStatus(id) == n;
        case SaveType::Survey:
            return SurveySaveManager::Instance().GetStatus(id) == n;
        case SaveType::MiniGame:
            return MiniGameStatusSaveManager::Instance().GetStatus(id) == n;
        case SaveType::MiniGameWindow:
            return MiniGameStatusSaveManager::Instance().GetStatus(WindowKey(*param)) == n;
        case SaveType::DiaryWindow:
            return DiaryStatusSaveManager::Instance().GetStatus(WindowKey(*param)) == n;
        case SaveType::PropItemGet:
            return PropItemSaveManager::Instance().IsGetPropItem(id) == (n != 0);
        case SaveType::PropItemUse:
            return PropItemSaveManager::Instance().IsPropItemUsed(id) == (n != 0);
        case SaveType::Year:
            return PlayerData::Instance().CurLevel().levelName == id;
        default:
            Debug::LogError("未知的状态机设置情况");
            return false;
    }
}

bool GameStatusExtension::TypeToAllBool(const std::vector<const StatusParam*>& list) {
    for (const StatusParam* param : list)
        if (param && !TypeToBool(param)) return false;
    return true;
}

bool GameStatusExtension::TypeToAllBool(const std::vector<StatusParam>& list) {
    for (const StatusParam& param : list)
        if (!TypeToBool(param)) return false;
    return true;
}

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
    switch (type) {
        case SaveType::GameStatus:
            return EventId::GameStatusIdChanged;
        case SaveType::Letter:
            return EventId::LetterIdChanged;
        case SaveType::Diary:
            return EventId::DiaryIdNew;
        case SaveType::Collect:
            return EventId::CollectIdChanged;
        case SaveType::Survey:
            return EventId::SurveyIdChanged;
        case SaveType::PropItemGet:
            return EventId::PropItemGet;
        case SaveType::PropItemUse:
            return EventId::PropItemUse;
        case SaveType::MiniGame:
            return EventId::MiniGameIdChanged;
        case SaveType::MiniGameWindow:
            return EventId::MiniGameIdChangedMiniGameWindow;
        case SaveType::DiaryWindow:
            return EventId::DiaryIdNewDiaryWindow;
        default:
            Debug::Log("未设置" + SaveTypeName(type) + "转事件ID");
            return EventId::None;
    }
}

void GameStatusExtension::AddConfigEvent(const StatusParam& param, EventHandle<> handler) {
    GameEventCenter::AddConfigListener(SaveTypeToConfigEventId(param.type), param.id, std::move(handler));
}

void GameStatusExtension::RemoveConfigEvent(const StatusParam& param, const EventHandle<>& handler) {
    GameEventCenter::RemoveConfigListener(SaveTypeToConfigEventId(param.type), param.id, handler);
}

}  // namespace kesh

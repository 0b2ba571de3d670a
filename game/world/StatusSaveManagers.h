#pragma once
// The status managers that statuses are routed to, each with its entry and events.

#include "game/world/BaseStatusSaveManager.h"

namespace kesh {

// Game statuses by row id of the game status table.
class GameStatusSaveManager : public BaseStatusSaveManager<GameStatusSaveManager> {
public:
    std::string SaveKey() const override { return "GameStatusSaveManager"; }
    EventId ChangedEventId() const override { return EventId::GameStatusSaveChanged; }
    EventId IdChangedEventId() const override { return EventId::GameStatusIdChanged; }
};

// Survey points by survey id (SurveyCondition values).
class SurveySaveManager : public BaseStatusSaveManager<SurveySaveManager> {
public:
    std::string SaveKey() const override { return "SurveySaveManager"; }
    EventId ChangedEventId() const override { return EventId::SurveySaveChanged; }
    EventId IdChangedEventId() const override { return EventId::SurveyIdChanged; }
};

// Diary pages by full diary id, and the diary windows under "DiaryWindow" + diary id.
class DiaryStatusSaveManager : public BaseStatusSaveManager<DiaryStatusSaveManager> {
public:
    std::string SaveKey() const override { return "Diary"; }
    EventId ChangedEventId() const override { return EventId::DiaryNew; }
    EventId IdChangedEventId() const override { return EventId::DiaryIdNew; }
};

// Mini-games by id (non-zero once unlocked), and their windows under "MiniGameWindow" + id.
class MiniGameStatusSaveManager : public BaseStatusSaveManager<MiniGameStatusSaveManager> {
public:
    std::string SaveKey() const override { return "MiniGameStatusSaveManager"; }
    EventId ChangedEventId() const override { return EventId::MiniGameStatusChanged; }
    EventId IdChangedEventId() const override { return EventId::MiniGameIdChanged; }

    bool IsMiniGameUnlock(const std::string& id) const { return GetStatus(id) != 0; }
};

}  // namespace kesh

#pragma once
// The status managers that statuses are routed to, each with its entry and events.

#include "game/world/status/BaseStatusSaveManager.h"

namespace kesh {

class GameObject;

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

// Click states of the scene's animated areas.
class SpineSaveManager : public BaseStatusSaveManager<SpineSaveManager> {
public:
    std::string SaveKey() const override { return "SpineStateManager"; }
    EventId ChangedEventId() const override { return EventId::SpineChanged; }
    EventId IdChangedEventId() const override { return EventId::SpineIdChanged; }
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

// Whether a scene object was ever seen shown or hidden, under parent name + name + "True" or
// "False".
class ObjectSaveManager : public BaseStatusSaveManager<ObjectSaveManager> {
public:
    std::string SaveKey() const override { return "ObjectSaveManager"; }
    EventId ChangedEventId() const override { return EventId::ObjectActiveChanged; }
    EventId IdChangedEventId() const override { return EventId::ObjectActiveChanged; }

    static std::string ActiveKey(const GameObject& obj, bool isActive);
    void SaveActiveStatus(const GameObject& obj, bool isActive) { SetStatus(ActiveKey(obj, isActive), 1, true); }
    // True when the state was seen before; otherwise records it when `setStatus` is set.
    bool HasActiveStatus(const GameObject& obj, bool isActive, bool setStatus);
};

// Hint effects closed once, under parent name + name.
class HintEffectSaveManager : public BaseStatusSaveManager<HintEffectSaveManager> {
public:
    std::string SaveKey() const override { return "HintEffectSaveManager"; }
    EventId ChangedEventId() const override { return EventId::HintEffectClosed; }
    EventId IdChangedEventId() const override { return EventId::HintEffectClosed; }

    static std::string CloseKey(const GameObject& obj);
    void SaveCloseStatus(const GameObject& obj) { SetStatus(CloseKey(obj), 1, true); }
    bool HasClosedStatus(const GameObject& obj) const { return GetStatus(CloseKey(obj)) == 1; }
};

}  // namespace kesh

#pragma once
// The status stores that statuses are routed to: one store type, one row per store giving the
// entry it is saved under and the events it posts. The names the game calls them by are the
// rows' stores.

#include "game/world/status/BaseStatusSaveManager.h"

namespace kesh {

class GameObject;

// A store's constants.
struct StatusStoreRow {
    const char* saveKey;
    // Posted once per change, without a value.
    EventId changed;
    // Posted per changed key, with the key as value and keyed by it.
    EventId idChanged;
};

namespace statusStores {
// Game statuses by row id of the game status table.
inline constexpr StatusStoreRow gameStatus{"GameStatusSaveManager", EventId::GameStatusSaveChanged, EventId::GameStatusIdChanged};
// Survey points by survey id (SurveyCondition values).
inline constexpr StatusStoreRow survey{"SurveySaveManager", EventId::SurveySaveChanged, EventId::SurveyIdChanged};
// Click states of the scene's animated areas.
inline constexpr StatusStoreRow spine{"SpineStateManager", EventId::SpineChanged, EventId::SpineIdChanged};
// Diary pages by full diary id, and the diary windows under "DiaryWindow" + diary id.
inline constexpr StatusStoreRow diary{"Diary", EventId::DiaryNew, EventId::DiaryIdNew};
// Mini-games by id (non-zero once unlocked), and their windows under "MiniGameWindow" + id.
inline constexpr StatusStoreRow miniGame{"MiniGameStatusSaveManager", EventId::MiniGameStatusChanged, EventId::MiniGameIdChanged};
// Whether a scene object was ever seen shown or hidden, under parent name + name + "True" or
// "False".
inline constexpr StatusStoreRow object{"ObjectSaveManager", EventId::ObjectActiveChanged, EventId::ObjectActiveChanged};
// Hint effects closed once, under parent name + name.
inline constexpr StatusStoreRow hintEffect{"HintEffectSaveManager", EventId::HintEffectClosed, EventId::HintEffectClosed};
}  // namespace statusStores

// The parent's name (none for an object at the top of its scene) followed by the object's.
std::string ParentAndName(const GameObject& obj);

template <const StatusStoreRow& Row>
class StatusStore : public BaseStatusSaveManager<StatusStore<Row>> {
public:
    static constexpr const StatusStoreRow& row = Row;

    std::string SaveKey() const override { return Row.saveKey; }
    EventId ChangedEventId() const override { return Row.changed; }
    EventId IdChangedEventId() const override { return Row.idChanged; }

    bool IsMiniGameUnlock(const std::string& id) const
        requires(&Row == &statusStores::miniGame)
    {
        return this->GetStatus(id) != 0;
    }

    static std::string ActiveKey(const GameObject& obj, bool isActive)
        requires(&Row == &statusStores::object)
    {
        return ParentAndName(obj) + (isActive ? "True" : "False");
    }
    void SaveActiveStatus(const GameObject& obj, bool isActive)
        requires(&Row == &statusStores::object)
    {
        this->SetStatus(ActiveKey(obj, isActive), 1, true);
    }
    // True when the state was seen before; otherwise records it when `setStatus` is set.
    bool HasActiveStatus(const GameObject& obj, bool isActive, bool setStatus)
        requires(&Row == &statusStores::object)
    {
        if (this->GetStatus(ActiveKey(obj, isActive)) == 1) return true;
        if (setStatus) SaveActiveStatus(obj, isActive);
        return false;
    }

    static std::string CloseKey(const GameObject& obj)
        requires(&Row == &statusStores::hintEffect)
    {
        return ParentAndName(obj);
    }
    void SaveCloseStatus(const GameObject& obj)
        requires(&Row == &statusStores::hintEffect)
    {
        this->SetStatus(CloseKey(obj), 1, true);
    }
    bool HasClosedStatus(const GameObject& obj) const
        requires(&Row == &statusStores::hintEffect)
    {
        return this->GetStatus(CloseKey(obj)) == 1;
    }
};

using GameStatusSaveManager = StatusStore<statusStores::gameStatus>;
using SurveySaveManager = StatusStore<statusStores::survey>;
using SpineSaveManager = StatusStore<statusStores::spine>;
using DiaryStatusSaveManager = StatusStore<statusStores::diary>;
using MiniGameStatusSaveManager = StatusStore<statusStores::miniGame>;
using ObjectSaveManager = StatusStore<statusStores::object>;
using HintEffectSaveManager = StatusStore<statusStores::hintEffect>;

}  // namespace kesh

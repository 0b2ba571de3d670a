#pragma once
// GameStatusExtension: the one entry through which the game writes, deletes and tests statuses,
// each kind routed to the place it is kept, and through which it listens for the change of one.

#include <string>
#include <vector>

#include "framework/core/events/GameEventCenter.h"
#include "game/world/status/StatusParam.h"

namespace kesh {

class GameStatusExtension {
public:
    // Nothing for a missing record or an empty id; kinds without a write only log.
    static void SetStatus(const StatusParam* param);
    static void SetStatus(const StatusParam& param) { SetStatus(&param); }
    // Only game, diary and survey statuses can be deleted; other kinds only log.
    static void DelStatus(const StatusParam* param);
    static void DelStatus(const StatusParam& param) { DelStatus(&param); }
    // False for a missing record or an empty id.
    static bool TypeToBool(const StatusParam* param);
    static bool TypeToBool(const StatusParam& param) { return TypeToBool(&param); }

    // Every record tests true (missing ones skipped); stops at the first false.
    static bool TypeToAllBool(const std::vector<const StatusParam*>& list);
    static bool TypeToAllBool(const std::vector<StatusParam>& list);
    // No record tests true (missing ones skipped); stops at the first true.
    static bool TypeToFalseBool(const std::vector<const StatusParam*>& list);
    static bool TypeToFalseBool(const std::vector<StatusParam>& list);

    // The event a kind's manager posts when one of its statuses changes; None (logged) for a
    // kind without one.
    static EventId SaveTypeToConfigEventId(SaveType type);

    // A parameterless handler for one status: the kind's event keyed by the record's id.
    static void AddConfigEvent(const StatusParam& param, EventHandle<> handler);
    static void RemoveConfigEvent(const StatusParam& param, const EventHandle<>& handler);
    // A handler of the kind's event for every id; it receives the changed key.
    template <class T>
    static void SetEvent(const StatusParam& param, EventHandle<T> handler) {
        GameEventCenter::AddListener(SaveTypeToConfigEventId(param.type), std::move(handler));
    }
};

}  // namespace kesh

#pragma once
// The table of status kinds: for each kind, where its statuses are kept, how its stored key is
// formed from a status id, whether it can be deleted and the event its store raises on a change.
// GameStatusExtension routes every write, test and delete through it.

#include <span>
#include <string>

#include "framework/core/events/GameEventCenter.h"
#include "game/world/status/SaveType.h"

namespace kesh {

// Where a kind is kept. The prop kinds share the inventory: owning an item and having used it.
enum class StatusHome : int32_t { None, GameStatus, Diary, Survey, MiniGame, PropOwned, PropUsed, Year };

enum class StatusKeyForm : int32_t {
    // The status id itself.
    Id,
    // The kind's name followed by the id ("MiniGameWindow7").
    KindAndId,
};

struct StatusKind {
    SaveType type;
    // None: the kind is neither written nor tested. Year is tested only.
    StatusHome home;
    StatusKeyForm keyForm;
    bool deletable;
    // Raised for a changed status of the kind, keyed by its id; None for a kind without one.
    EventId event;
};

// Every kind, in the order of SaveType.
std::span<const StatusKind> StatusKinds();
// The kind's row; a value outside SaveType gives a row kept nowhere, without an event.
const StatusKind& StatusKindOf(SaveType type);
// The key a status of the kind is stored under.
std::string StatusKey(const StatusKind& kind, const std::string& id);

}  // namespace kesh

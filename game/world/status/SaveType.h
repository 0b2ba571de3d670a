#pragma once
// The kinds of status and the small enumerations their values and ids are read with. The value
// names are also used as text (event keys, stored keys, log lines).

#include <cstdint>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace kesh {

// Where a status lives; StatusKinds holds the routing of each kind.
enum class SaveType : int32_t {
    GameStatus,
    Letter,
    Diary,
    Sex,
    Collect,
    Survey,
    PieceUse,
    PieceGet,
    PropItemGet,
    PropItemUse,
    PropItem,
    DiaryUnlock,
    DiaryRead,
    MiniGame,
    MiniGameWindow,
    DiaryWindow,
    Year,
    DiaryAdd,
    DiaryAddTip,
    DiaryChangeTip,
};

// The player character that content belongs to.
enum class Gender : int32_t { boy, girl };

// Status values by name: a value is the index of its name.
enum class StatusCondition : int32_t { UnDone, Done };
enum class SurveyCondition : int32_t { UnDone, Open, Close };
enum class MiniGameWindowCondition : int32_t { UnDone, Open, Close };
enum class DiaryWindowCondition : int32_t { UnDone, Open, Close };

// The kind's name; a number outside the enumeration gives its digits.
std::string SaveTypeName(SaveType type);

// Ids of the game's content carry "B" or "G"; `fallback` when the id has neither. `girlFirst`
// decides an id holding both.
Gender GenderOfId(const std::string& id, bool girlFirst, Gender fallback);

}  // namespace kesh

KESH_ENUM_NAMES(kesh::SaveType, "GameStatus", "Letter", "Diary", "Sex", "Collect", "Survey", "PieceUse", "PieceGet", "PropItemGet",
                "PropItemUse", "PropItem", "DiaryUnlock", "DiaryRead", "MiniGame", "MiniGameWindow", "DiaryWindow", "Year", "DiaryAdd",
                "DiaryAddTip", "DiaryChangeTip")
KESH_ENUM_NAMES(kesh::Gender, "boy", "girl")
KESH_ENUM_NAMES(kesh::StatusCondition, "UnDone", "Done")
KESH_ENUM_NAMES(kesh::SurveyCondition, "UnDone", "Open", "Close")
KESH_ENUM_NAMES(kesh::MiniGameWindowCondition, "UnDone", "Open", "Close")
KESH_ENUM_NAMES(kesh::DiaryWindowCondition, "UnDone", "Open", "Close")

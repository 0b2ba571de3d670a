/*
 * Holds the routing table of the status kinds and answers lookups in it. A kind's number is its
 * row index, so a lookup is a bounds check and an array access, and the order of the rows is
 * checked at compile time. StatusKey then turns a row and an id into the stored key.
 */
#include "game/world/status/StatusKinds.h"

#include <array>

namespace kesh {

namespace {

using enum StatusHome;
using Key = StatusKeyForm;

// Kinds that share a home need different key forms to stay apart: mini-game 7 is stored under "7"
// and its window under "MiniGameWindow7". A new SaveType value needs its row here and a larger
// array size.
constexpr std::array<StatusKind, 20> kinds{{
    {SaveType::GameStatus, GameStatus, Key::Id, true, EventId::GameStatusIdChanged},
    {SaveType::Letter, None, Key::Id, false, EventId::LetterIdChanged},
    {SaveType::Diary, Diary, Key::Id, true, EventId::DiaryIdNew},
    {SaveType::Sex, None, Key::Id, false, EventId::None},
    {SaveType::Collect, None, Key::Id, false, EventId::CollectIdChanged},
    {SaveType::Survey, Survey, Key::Id, true, EventId::SurveyIdChanged},
    {SaveType::PieceUse, None, Key::Id, false, EventId::None},
    {SaveType::PieceGet, None, Key::Id, false, EventId::None},
    {SaveType::PropItemGet, PropOwned, Key::Id, false, EventId::PropItemGet},
    {SaveType::PropItemUse, PropUsed, Key::Id, false, EventId::PropItemUse},
    {SaveType::PropItem, None, Key::Id, false, EventId::None},
    {SaveType::DiaryUnlock, None, Key::Id, false, EventId::None},
    {SaveType::DiaryRead, None, Key::Id, false, EventId::None},
    {SaveType::MiniGame, MiniGame, Key::Id, false, EventId::MiniGameIdChanged},
    {SaveType::MiniGameWindow, MiniGame, Key::KindAndId, false, EventId::MiniGameIdChangedMiniGameWindow},
    {SaveType::DiaryWindow, Diary, Key::KindAndId, false, EventId::DiaryIdNewDiaryWindow},
    {SaveType::Year, Year, Key::Id, false, EventId::None},
    {SaveType::DiaryAdd, None, Key::Id, false, EventId::None},
    {SaveType::DiaryAddTip, None, Key::Id, false, EventId::None},
    {SaveType::DiaryChangeTip, None, Key::Id, false, EventId::None},
}};

// A row per value, each at its value's place.
constexpr bool InOrder() {
    // A row left out also fails the check: the unfilled last element has type 0, which does not
    // match index 19.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (static_cast<size_t>(kinds[i].type) != i) return false;
    return true;
}
static_assert(InOrder());

// Its type is only a filler, so a caller must not take it for the kind that was asked about.
constexpr StatusKind nowhere{SaveType::GameStatus, None, Key::Id, false, EventId::None};

}  // namespace

std::span<const StatusKind> StatusKinds() { return kinds; }

const StatusKind& StatusKindOf(SaveType type) {
    // A negative value becomes a huge index in the cast, so the one comparison catches both ends.
    auto index = static_cast<size_t>(type);
    return index < kinds.size() ? kinds[index] : nowhere;
}

std::string StatusKey(const StatusKind& kind, const std::string& id) {
    return kind.keyForm == StatusKeyForm::KindAndId ? SaveTypeName(kind.type) + id : id;
}

}  // namespace kesh

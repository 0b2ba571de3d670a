#pragma once
// GameEventCenter: the game's event bus, keyed by EventId names, optionally narrowed to one
// configuration item by appending its id to the key ("PropItemGet" + "12" is "PropItemGet12").
// A plain post reaches only plain listeners and a keyed post only that key's listeners.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/TypeRegistry.h"
#include "framework/core/events/EventCenter.h"

namespace kesh {

enum class EventId : int32_t {
    None,
    SpineChanged,
    SpineIdChanged,
    LevelUnLock,
    LevelIdUnLock,
    LevelChange,
    PieceAdded,
    PieceRemoved,
    PieceUseing,
    PieceUsed,
    ScrollUIUped,
    PieceSaveChanged,
    CollectSaveChanged,
    GameStatusSaveChanged,
    LetterSaveChanged,
    SurveySaveChanged,
    CollectIdChanged,
    SurveyIdChanged,
    LetterIdChanged,
    GameStatusIdChanged,
    PieceIdChanged,
    PieceIdGet,
    PieceIdAnimationChanged,
    PropItemGet,
    PropItemUse,
    DiaryAdd,
    MiniGameStatusChanged,
    MiniGameIdChanged,
    MiniGameIdChangedMiniGameWindow,
    ObjectActiveChanged,
    DiaryWindowShowing,
    DiaryWindowClosed,
    DiaryNew,
    DiaryIdNew,
    DiaryIdNewDiaryWindow,
    HintEffectClosed,
    IntoNextChapter,
};

class GameEventCenter {
public:
    static EventCenter& Event();

    // The value's name; a number outside the enumeration gives its decimal digits.
    static std::string KeyText(EventId id);
    // The key text followed directly by the configuration id.
    static std::string ConfigKey(EventId id, std::string_view configId) { return KeyText(id) + std::string(configId); }
    template <class N>
        requires std::is_integral_v<N>
    static std::string ConfigKey(EventId id, N configId) {
        return KeyText(id) + std::to_string(configId);
    }

    static void PostEvent(EventId id) { Event().PostEvent(KeyText(id)); }
    template <class T>
    static void PostEvent(EventId id, T&& value) {
        Event().PostEvent(KeyText(id), std::forward<T>(value));
    }
    template <class T1, class T2>
    static void PostEvent(EventId id, T1&& value1, T2&& value2) {
        Event().PostEvent(KeyText(id), std::forward<T1>(value1), std::forward<T2>(value2));
    }

    template <class... Args>
        requires(sizeof...(Args) <= 2)
    static void AddListener(EventId id, EventHandle<Args...> handler) {
        Event().AddListener(KeyText(id), std::move(handler));
    }
    template <class... Args>
        requires(sizeof...(Args) <= 2)
    static void RemoveListener(EventId id, const EventHandle<Args...>& handler) {
        Event().RemoveListener(KeyText(id), handler);
    }

    // Keyed forms, parameterless handlers only; the configuration id is text or a number.
    template <class C>
    static void AddConfigListener(EventId id, const C& configId, EventHandle<> handler) {
        Event().AddListener(ConfigKey(id, configId), std::move(handler));
    }
    template <class C>
    static void RemoveConfigListener(EventId id, const C& configId, const EventHandle<>& handler) {
        Event().RemoveListener(ConfigKey(id, configId), handler);
    }
    template <class C>
    static void PostConfigEvent(EventId id, const C& configId) {
        Event().PostEvent(ConfigKey(id, configId));
    }
    template <class C>
    static void RemoveConfigListenerAll(EventId id, const C& configId) {
        Event().RemoveEvent(ConfigKey(id, configId));
    }
};

}  // namespace kesh

KESH_ENUM_NAMES(kesh::EventId, "None", "SpineChanged", "SpineIdChanged", "LevelUnLock", "LevelIdUnLock", "LevelChange",
                "PieceAdded", "PieceRemoved", "PieceUseing", "PieceUsed", "ScrollUIUped", "PieceSaveChanged",
                "CollectSaveChanged", "GameStatusSaveChanged", "LetterSaveChanged", "SurveySaveChanged",
                "CollectIdChanged", "SurveyIdChanged", "LetterIdChanged", "GameStatusIdChanged", "PieceIdChanged",
                "PieceIdGet", "PieceIdAnimationChanged", "PropItemGet", "PropItemUse", "DiaryAdd",
                "MiniGameStatusChanged", "MiniGameIdChanged", "MiniGameIdChangedMiniGameWindow",
                "ObjectActiveChanged", "DiaryWindowShowing", "DiaryWindowClosed", "DiaryNew", "DiaryIdNew",
                "DiaryIdNewDiaryWindow", "HintEffectClosed", "IntoNextChapter")

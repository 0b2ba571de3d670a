#pragma once
// Play tracking: the three events the game reports through the service kit's tracking module. The
// distribution channel once per start ("channel_statistics", TrackPointLauncher), a stay of 1 s or
// more in a mini-game that ended unsolved ("miniGameTime", MiniGameTrackPoint), and the total play
// time once per settings file when the end is reached ("chapterClear", PopupPlayEndTrack).
// TimeTrackDriver counts the play time in whole minutes under "playTimes".

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/status/StatusParam.h"
#include "kits/service/TrackingPointModule.h"

namespace kesh {

class MiniGameTrackParm : public EventParam {
public:
    std::string gameId, startTime, endTime, playTimes, isFinished;
    void Write(nlohmann::json& out) const override;
};

class PlayTimesParm : public EventParam {
public:
    std::string chapterName, time;
    void Write(nlohmann::json& out) const override;
};

class PopUpTrackingPoint {
public:
    using Action = TrackingPointModule::Action;
    static inline const std::string projectName = "Zerovever";

    static void PopUpMiniGameData(const std::string& gameid, const std::string& startTime, const std::string& endTime,
                                  const std::string& playTimes, const std::string& isFinished, Action successHandle = {},
                                  Action failHandle = {});
    static void PopUpChapterPlayTimesData(const std::string& chapterName, const std::string& time, Action successHandle = {},
                                          Action failHandle = {});
};

// On a mini-game's object: reports a stay that ended without the game's status holding.
class MiniGameTrackPoint : public MonoBehaviour {
    KESH_OBJECT(MiniGameTrackPoint, MonoBehaviour)
public:
    StatusParam statusParam;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool opened = false;

    void OnEnable() override;
    void OnDisable() override;
    void Open() { opened = true; }
    // Whole seconds since 1970-01-01 UTC: the launch time plus the engine's real-time clock, so the
    // fixed frames of a headless run give exact stays.
    static int64_t TimeStamp();
};

// In the scene that ends the game: sends the play time once per settings file.
class PopupPlayEndTrack : public MonoBehaviour {
    KESH_OBJECT(PopupPlayEndTrack, MonoBehaviour)
public:
    std::string chapterName;
    void Start() override;
};

// In a scene that lasts while playing: one more minute under "playTimes" every 60 s.
class TimeTrackDriver : public MonoBehaviour {
    KESH_OBJECT(TimeTrackDriver, MonoBehaviour)
public:
    static constexpr float minuteSeconds = 60;
    void Start() override;
    void TimeLog();
};

// In the first scene: the channel event, once per start.
class TrackPointLauncher : public MonoBehaviour {
    KESH_OBJECT(TrackPointLauncher, MonoBehaviour)
public:
    void Awake() override;
};

}  // namespace kesh

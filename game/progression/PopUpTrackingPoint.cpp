/*
 * Collects play data from scene components and hands it to the service kit's tracking module as
 * named events. Enabling and disabling a mini-game's object measures a stay, while a repeating
 * timer adds up minutes in the global save data, which the end-of-game component later reads. Both
 * reports go through PopUpTrackingPoint, which fills a parameter object and passes it to one
 * shared posting function. The channel event takes its own path, straight from the anti-addiction
 * settings to the module.
 */
#include "game/progression/PopUpTrackingPoint.h"

#include <chrono>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/SaveDataManager.h"
#include "game/world/status/GameStatusExtension.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/service/Visitor.h"

namespace kesh {

namespace {

Keshgame::BaseSaveData& Global() { return Keshgame::SaveDataManager::Global(); }

// Sets the project name on the event itself, so these reports do not rely on TrackPointLauncher
// having run. Both callbacks may be empty, as they are by default.
void Post(const char* eventId, std::shared_ptr<EventParam> params, PopUpTrackingPoint::Action success, PopUpTrackingPoint::Action fail) {
    TrackingPointData data;
    data.eventId = eventId;
    data.projectName = PopUpTrackingPoint::projectName;
    data.eventParams = std::move(params);
    Visitor::trackingPoint().PostEvent(data, std::move(success), std::move(fail));
}

}  // namespace

// The values are all strings, times included, so the JSON holds "75" and not 75.
void MiniGameTrackParm::Write(nlohmann::json& out) const {
    out["gameId"] = gameId;
    out["startTime"] = startTime;
    out["endTime"] = endTime;
    out["playTimes"] = playTimes;
    out["isFinished"] = isFinished;
}

void PlayTimesParm::Write(nlohmann::json& out) const {
    out["chapterName"] = chapterName;
    out["time"] = time;
}

void PopUpTrackingPoint::PopUpMiniGameData(const std::string& gameid, const std::string& startTime, const std::string& endTime,
                                           const std::string& playTimes, const std::string& isFinished, Action successHandle,
                                           Action failHandle) {
    auto params = std::make_shared<MiniGameTrackParm>();
    params->gameId = gameid;
    params->startTime = startTime;
    params->endTime = endTime;
    params->playTimes = playTimes;
    params->isFinished = isFinished;
    Post(TrackingConfig::CHANNEL_MINIGAME, params, std::move(successHandle), std::move(failHandle));
}

void PopUpTrackingPoint::PopUpChapterPlayTimesData(const std::string& chapterName, const std::string& time, Action successHandle,
                                                   Action failHandle) {
    auto params = std::make_shared<PlayTimesParm>();
    params->chapterName = chapterName;
    params->time = time;
    Post(TrackingConfig::CHANNEL_PLAYTIMES, params, std::move(successHandle), std::move(failHandle));
}

// ---- mini-game stay ---------------------------------------------------------------------------------

int64_t MiniGameTrackPoint::TimeStamp() {
    using namespace std::chrono;
    // Taken once, at the first call, by subtracting the engine's running time from the system
    // clock. With the system at 1000 s and the engine at 12.7 s, launch is 1000 - 12 = 988.
    static const int64_t launch =
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count() - static_cast<int64_t>(Time::realtimeSinceStartup());
    // Only the engine clock moves from here on, so a change of the system clock during a stay does
    // not distort its length. With launch 988 and the engine at 75.2 s the result is 1063.
    return launch + static_cast<int64_t>(Time::realtimeSinceStartup());
}

void MiniGameTrackPoint::OnEnable() {
    startTime = TimeStamp();
    opened = false;
    // The stay counts as opened only when this call arrives after 1 s; OnDisable reports nothing
    // before that.
    Invoke("Open", 1);
}

void MiniGameTrackPoint::OnDisable() {
    // A stay under 1 s must not be opened later by the call still pending.
    CancelInvoke("Open");
    if (!opened) return;
    opened = false;
    // A status that already holds means the mini-game was solved, and such a stay is not reported.
    if (GameStatusExtension::TypeToBool(statusParam)) return;
    endTime = TimeStamp();
    // The event's flag reads "True" for every stay it reports, solved or not.
    PopUpTrackingPoint::PopUpMiniGameData(statusParam.id, std::to_string(startTime), std::to_string(endTime),
                                          std::to_string(endTime - startTime), "True");
}

// ---- play time --------------------------------------------------------------------------------------

void TimeTrackDriver::Start() { InvokeRepeating("TimeLog", minuteSeconds, minuteSeconds); }

// Only completed minutes count: the first call comes after 60 s, so a scene left after 150 s has
// added 2.
void TimeTrackDriver::TimeLog() { Global().SetInt("playTimes", Global().GetInt("playTimes", 0) + 1); }

void PopupPlayEndTrack::Start() {
    // The flag lives in the same save data as the minutes, so it still blocks a second report
    // after a restart.
    if (Global().GetInt("popup_playTimes", 0) == 1) return;
    // The count is in minutes but the event carries seconds: 12 goes out as "720", and a missing
    // count as "0".
    PopUpTrackingPoint::PopUpChapterPlayTimesData(chapterName, std::to_string(Global().GetInt("playTimes", 0) * 60));
    Global().SetInt("popup_playTimes", 1);
}

// ---- channel ----------------------------------------------------------------------------------------

void TrackPointLauncher::Awake() {
    AntiSetting* setting = AntiSetting::Instance();
    // Without the settings there is neither a project name nor a channel to send, so no event is
    // posted.
    if (!setting) return;
    TrackingPointModule& tracking = Visitor::trackingPoint();
    tracking.SetProjectName(setting->projectName);
    tracking.PostChannel(
        setting->channel,
        [](const TrackingPointResponse& reply) {
            Debug::Log("baseResponse:" + reply.message);
            TrackingPointModule::KeepFirstClientTag(reply.data.clientTag);
        },
        [](const FailResponse& reply) { Debug::Log("failHandle:" + reply.message); });
}

}  // namespace kesh

KESH_TYPE(kesh::MiniGameTrackPoint) {
    KESH_FIELDS(kesh::MiniGameTrackPoint, statusParam);
    // Invoke and CancelInvoke refer to this method by the string "Open", so the name registered
    // here must stay the same as theirs.
    t.Method("Open", &kesh::MiniGameTrackPoint::Open);
}
KESH_TYPE(kesh::PopupPlayEndTrack) { KESH_FIELDS(kesh::PopupPlayEndTrack, chapterName); }
KESH_TYPE(kesh::TimeTrackDriver) { t.Method("TimeLog", &kesh::TimeTrackDriver::TimeLog); }
KESH_TYPE(kesh::TrackPointLauncher) {}

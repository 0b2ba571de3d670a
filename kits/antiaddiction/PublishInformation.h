#pragma once
// PublishInformation: asks the service back end for a project's publishing data and hands its
// plate number to the caller. Each request answers its own caller's actions, however many
// overlap; a caller whose component is gone (the routine stops with it) hears nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/time/Routine.h"

namespace kesh {

class PublishInformation {
public:
    // The reply codes it judges.
    static constexpr int SuccessCode = 200;
    static constexpr int ParameterErrorCode = 741;

    // Address of the query.
    static std::string& querySingleProjectDataPath() { return Run().querySingleProjectDataPath; }

    // One JSON object of the pairs key, value, key, value...; empty text for none. A key without
    // a value is dropped with an error.
    static std::string SendJson(const std::vector<std::string>& pairs);

    // Posts `json` (no body when empty) and waits for the reply; `success` receives a non-empty
    // plate number, `fail` hears a transport error or a refusal of the parameters. Any other
    // reply calls neither. Start it on one of the caller's components.
    static Routine GetRequestData(std::string json, std::function<void(const std::string&)> success, std::function<void()> fail);

    enum class Verdict { Plate, Fail, Silent };
    // Judges a reply text; `plate` gets the plate number of a Plate verdict.
    static Verdict ParsingPackets(const std::string& text, std::string& plate);

    // One run's state, made fresh at every engine start.
    struct RunData {
        std::string querySingleProjectDataPath = "http://127.0.0.1:18089/source/querySingleProjectData";
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

#pragma once
// The reply records of the service kit and their reader. Every JSON and multipart method replies
// {"code": text, "message": text, "data": ...}; a module's typed reply derives from
// SuccessResponse or FailResponse and reads its own `data`.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kesh {

class BaseResponse {
public:
    virtual ~BaseResponse() = default;
    std::string code;
    std::string message;
    // The complete reply text, set after reading.
    std::string responseText;
    // The downloaded body (downloads only).
    std::vector<uint8_t> responseBytes;

    // Reads the envelope's members; throws nlohmann::json::exception on a member of the wrong kind.
    void Read(const nlohmann::json& reply);

protected:
    // The reply's "data" member (null when missing).
    virtual void ReadData(const nlohmann::json&) {}
};

class SuccessResponse : public BaseResponse {};
class FailResponse : public BaseResponse {};

class JsonUtils {
public:
    // `text` read as a T; when it cannot be read, "解析错误:" and the reason go to the log and a
    // fresh T is used. `responseText` is `text` either way.
    template <class T>
    static T ParserResponse(const std::string& text) {
        T response;
        if (!TryRead(text, response)) response = T();
        response.responseText = text;
        return response;
    }

private:
    static bool TryRead(const std::string& text, BaseResponse& response);
};

}  // namespace kesh

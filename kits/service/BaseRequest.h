#pragma once
// The request kinds of the service kit: a JSON body, a multipart body or a plain download, each
// one exchange over HttpClient whose completion runs on the main thread. RequestOverData is what
// an exchange yields; BasePostForm is the base of every request body.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/HttpClient.h"

namespace kesh {

// A request body, written as one JSON object by JsonUtil::ToJson through its runtime type.
class BasePostForm {
public:
    virtual ~BasePostForm() = default;
    // Every member of the form under its own name; members that hold nothing as null.
    virtual void Write(nlohmann::json& out) const = 0;
};
inline void to_json(nlohmann::json& j, const BasePostForm& form) {
    j = nlohmann::json::object();
    form.Write(j);
}

struct RequestOverData {
    long status = 0;  // the HTTP status; 0 when no response arrived
    HttpHeaders headers;
    std::string responseText;
    std::optional<std::vector<uint8_t>> responseBytes;
    std::string error;  // the transport failure; empty when the exchange completed

    bool HasResponse() const { return status != 0; }
    // The failure as text: the transport error; else "" for no response or a 2xx one; else the
    // body text, the body bytes as text, or the status name ("NotFound").
    std::string ErrorMessage() const;
    static std::string StatusName(long status);
};

class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    using Complete = std::function<void(const RequestOverData&)>;
    // How a completed exchange becomes a reply: the {code, message, data} envelope, or the bare body.
    enum class Reading { Envelope, Body };

    virtual ~BaseRequest() = default;

    // The login token to send; empty for none.
    std::string Token;

    // Starts the exchange and returns at once; `complete` runs once, on the main thread. The
    // request stays alive until then.
    void Send(const std::string& url, Complete complete) { OnSendImplement(url, std::move(complete)); }
    virtual Reading ReplyReading() const { return Reading::Envelope; }

protected:
    virtual void OnSendImplement(const std::string& url, Complete complete) = 0;
    // Sends `request`, logging under `prefix`, and hands the outcome to `complete`.
    void Exchange(const std::string& prefix, HttpRequest request, bool asBytes, Complete complete);
};

class JsonRequest : public BaseRequest {
public:
    explicit JsonRequest(std::string jsonData = {}) : _jsonData(std::move(jsonData)) {}
    std::string _jsonData;

protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
    // Called once with the body's headers before sending: the token when there is one.
    virtual void OnSetHeader(HttpHeaders& headers);
};

// A multipart body built by the caller: its parts and its own headers.
struct MultipartContent {
    std::vector<HttpPart> parts;
    HttpHeaders headers;
};

class MultiRequest : public BaseRequest {
public:
    explicit MultiRequest(MultipartContent content = {}) : _content(std::move(content)) {}
    MultipartContent _content;

protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
};

enum class DownLoadType { String = 0, ByteArray = 1 };

class DownLoadRequest : public BaseRequest {
public:
    explicit DownLoadRequest(DownLoadType type = DownLoadType::String) : _downLoadType(type) {}
    DownLoadType _downLoadType;
    Reading ReplyReading() const override { return Reading::Body; }

protected:
    void OnSendImplement(const std::string& url, Complete complete) override;
};

}  // namespace kesh

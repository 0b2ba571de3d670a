#pragma once
// WebRequest: the polled request of the engine style, for routines: send, then watch isDone,
// progress, the result and the error text. Completion comes through HttpClient, so the
// request's state changes on the main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/time/AsyncOperation.h"

namespace kesh {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::vector<HttpFormField>& form);
    static std::shared_ptr<WebRequest> PostJson(const std::string& url, const std::string& json);

    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds; 0 or less keeps the client's default.
    int timeout = 0;
    // The largest reply body accepted; below 0 keeps the client's default.
    long long maxReplyBytes = -1;

    // Starts the request once; the operation completes when the reply (or failure) arrives.
    AsyncOperation& SendWebRequest();
    bool isDone() const { return op.isDone(); }
    // The download's share received so far (1 once done).
    float progress() const { return op.isDone() ? 1.0f : received->load(std::memory_order_relaxed); }
    Result result() const { return state; }
    long responseCode() const { return response.status; }
    const std::string& error() const { return response.error; }
    const std::string& text() const { return response.body; }
    std::vector<uint8_t> data() const { return response.bytes(); }
    // Drops the callback; the request may still finish in the background.
    void Abort();

private:
    HttpRequest request;
    HttpResponse response;
    Result state = Result::InProgress;
    AsyncOperation op;
    bool sent = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::shared_ptr<std::atomic<float>> received = std::make_shared<std::atomic<float>>(0.0f);
};

}  // namespace kesh

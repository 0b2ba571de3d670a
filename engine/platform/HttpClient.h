#pragma once
// HttpClient: HTTP over libcurl. Requests run on one background thread; each completion is
// handed to the main thread and its callback runs there, in the next frame's input phase.
// Certificates are always checked; every request has a time-out (10 s unless set). Redirects are
// not followed (a 3xx is a reply like any other), a header holding a line break is refused before
// anything is sent, and a reply body larger than the limit aborts the transfer.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kesh {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpFormField {
    std::string name, value;
};

// One part of a multipart body: a field, or a file when `fileName` is set.
struct HttpPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;         // sent as is with `contentType`
    std::string contentType;  // empty: none
    std::vector<HttpFormField> form;  // url-encoded body when not empty
    std::vector<HttpPart> parts;      // multipart body when not empty
    float timeoutSeconds = -1;        // below 0: the client's default
    long long maxReplyBytes = -1;     // below 0: the client's default
    // When set, the worker stores the download's progress (0..1, known sizes only) here.
    std::shared_ptr<std::atomic<float>> progress;
};

struct HttpResponse {
    long status = 0;   // 0 when no reply came
    std::string body;  // text or bytes as received
    HttpHeaders headers;
    std::string error;  // empty on a reply with status 2xx
    bool timedOut = false;
    bool succeeded() const { return error.empty(); }
    std::vector<uint8_t> bytes() const { return {body.begin(), body.end()}; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts `request`; `done` runs exactly once on the main thread. Returns the request's id.
    static int Send(HttpRequest request, Callback done);

    static int PostJson(const std::string& url, const std::string& json, const HttpHeaders& headers, Callback done);
    static int PostForm(const std::string& url, const std::vector<HttpFormField>& fields, const HttpHeaders& headers,
                        Callback done);
    static int PostMultipart(const std::string& url, const std::vector<HttpPart>& parts, const HttpHeaders& headers,
                             Callback done);
    static int Get(const std::string& url, const HttpHeaders& headers, Callback done);

    static void SetDefaultTimeout(float seconds);
    static float DefaultTimeout();
    // The largest reply body a request accepts unless it sets its own (4 MB unless set).
    static constexpr long long StandardMaxReplyBytes = 4LL << 20;
    static void SetDefaultMaxReplyBytes(long long bytes);
    static long long DefaultMaxReplyBytes();
    // Whether `text` may go into a header: no CR, LF or NUL (a name also no colon and no blank).
    static bool IsHeaderValueSafe(std::string_view text);
    static bool IsHeaderNameSafe(std::string_view text);
    // Requests started whose callback has not run yet.
    static int PendingCount();

    // Runs the callbacks of finished requests; the engine calls it once a frame.
    static void DeliverCompletions();
    // Blocks until a finished request waits for delivery or `maxSeconds` pass; true when one waits.
    // For tests and shutdown; the frame loop never blocks.
    static bool WaitForCompletion(float maxSeconds);
    // Drops every request in flight without calling back (engine shutdown).
    static void CancelAll();
};

}  // namespace kesh

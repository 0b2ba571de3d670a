/*
 * Turns each request kind into an HttpRequest and its outcome into a RequestOverData. Send reaches
 * the kind's OnSendImplement, which logs the address, fills in what that kind needs and passes the
 * request to Exchange. Exchange sends it and, in the client's callback, sorts the response into a
 * transport failure, with only the error set, or a completed exchange, with status, headers and
 * text or bytes. A reply outside 2xx counts as completed, so callers tell it apart by status or
 * ErrorMessage.
 */
#include "kits/service/BaseRequest.h"

#include <algorithm>
#include <map>

#include "kits/service/LogUtils.h"
#include "kits/service/ServiceConfig.h"

namespace kesh {

namespace {
// Header names compare without regard to case, so "Token" matches "token"; the four-iterator
// std::equal also returns false when the lengths differ.
bool HasHeader(const HttpHeaders& headers, const std::string& name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) {
        return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    });
}

// The client reports a reply outside 2xx as "HTTP/1.1 <status>"; that is a completed exchange. Any
// other error (time-out, a body cut short) is a transport failure even after a status arrived.
bool IsTransportFailure(const HttpResponse& r) {
    // Finding "HTTP/" at position 0 is a prefix test: status 404 with error "HTTP/1.1 404" is
    // completed, while status 200 with a different error text is a failure.
    return r.timedOut || r.status == 0 || (!r.error.empty() && r.error.rfind("HTTP/", 0) != 0);
}
}  // namespace

std::string RequestOverData::StatusName(long status) {
    static const std::map<long, const char*> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    // A status outside the table, 200 among them, comes back as digits: 418 gives "418".
    auto it = names.find(status);
    return it != names.end() ? it->second : std::to_string(status);
}

std::string RequestOverData::ErrorMessage() const {
    if (!error.empty()) return error;
    if (!HasResponse() || (status >= 200 && status < 300)) return "";
    // Reached only for a response outside 2xx: a 404 with an empty body falls through to
    // "NotFound".
    if (!responseText.empty()) return responseText;
    if (responseBytes && !responseBytes->empty()) return std::string(responseBytes->begin(), responseBytes->end());
    return StatusName(status);
}

void BaseRequest::Exchange(const std::string& prefix, HttpRequest request, bool asBytes, Complete complete) {
    // Copied because request is moved into Send before the callback logs the address.
    std::string url = request.url;
    if (auto* config = ServiceConfig::Instance(); config && config->maxReplyBytes > 0) request.maxReplyBytes = config->maxReplyBytes;
    // The callback's copy keeps this request alive; the request must be owned by a shared_ptr, or
    // shared_from_this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    HttpClient::Send(std::move(request), [self, prefix, url, asBytes, complete = std::move(complete)](const HttpResponse& r) {
        RequestOverData result;
        if (IsTransportFailure(r)) {
            // The error must not stay empty here, since ErrorMessage with status 0 and no error
            // returns an empty text.
            result.error = r.error.empty() ? "no response" : r.error;
            LogUtils::Log(prefix + url + "请求失败：" + result.error);
        } else {
            result.status = r.status;
            result.headers = r.headers;
            if (asBytes) {
                result.responseBytes = r.bytes();
                LogUtils::Log(prefix + url + "请求返回byte数量：" + std::to_string(r.body.size()));
            } else {
                result.responseText = r.body;
                LogUtils::Log(prefix + url + "请求返回：" + r.body);
            }
        }
        if (complete) complete(result);
    });
}

void JsonRequest::OnSetHeader(HttpHeaders& headers) {
    if (!Token.empty()) headers.emplace_back("token", Token);
}

void JsonRequest::OnSendImplement(const std::string& url, Complete complete) {
    LogUtils::Log("[Json]url请求：" + url + "===" + _jsonData);
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = _jsonData;
    r.contentType = "application/json";
    OnSetHeader(r.headers);
    Exchange("[Json]", std::move(r), false, std::move(complete));
}

void MultiRequest::OnSendImplement(const std::string& url, Complete complete) {
    LogUtils::Log("[Multi]url请求：" + url);
    // The token goes into _content itself, so a second Send finds it and adds no duplicate; a
    // token header set by the caller wins.
    if (!Token.empty() && !HasHeader(_content.headers, "token")) _content.headers.emplace_back("token", Token);
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.parts = _content.parts;
    r.headers = _content.headers;
    Exchange("[Multi]", std::move(r), false, std::move(complete));
}

void DownLoadRequest::OnSendImplement(const std::string& url, Complete complete) {
    LogUtils::Log("[Download]url请求：" + url);
    HttpRequest r;
    r.url = url;
    Exchange("[Download]", std::move(r), _downLoadType == DownLoadType::ByteArray, std::move(complete));
}

}  // namespace kesh

/*
 * Runs HTTP requests on one worker thread with a libcurl multi handle and returns the replies to
 * the main thread. Start stores the callback under an id and queues a job; the worker turns it
 * into a Transfer, drives it, and pushes a Finished record with the same id. Deliver, called from
 * an Input hook or through DeliverCompletions, matches the records to callbacks and runs them. One
 * mutex guards the queues and flags between the threads, while the callback map stays with the
 * main thread.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

namespace kesh {

namespace {
// Travels from the main thread to the worker; the id is what later ties the reply to its callback.
struct Job {
    int id;
    HttpRequest request;
};

struct Finished {
    int id;
    HttpResponse response;
};

// What libcurl reads and writes while a transfer runs; owned by the worker thread.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    // libcurl keeps a pointer to this text and does not copy it, so it has to live as long as the
    // transfer.
    std::string postFields;
    HttpResponse response;
    // Zeroed, so an empty first character tells Finish that libcurl wrote no message.
    char errorText[CURL_ERROR_SIZE] = {};
    std::shared_ptr<std::atomic<float>> progress;
    bool cancelled = false;
    long long maxBody = 0;
    bool tooLarge = false;

    // The three calls accept null, so a half-prepared transfer is released as well. The easy
    // handle must be off the multi handle by then; Run sees to that before it drops a Transfer.
    ~Transfer() {
        curl_slist_free_all(headerList);
        curl_mime_free(mime);
        curl_easy_cleanup(easy);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before appending, so the body stays within the limit: with 90 of 100 bytes held, a
    // chunk of 20 is refused whole.
    if (static_cast<long long>(t->response.body.size() + n) > t->maxBody) {
        // A short count makes libcurl stop the transfer here: nothing more is read.
        t->tooLarge = true;
        return 0;
    }
    t->response.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    std::string_view line(data, size * count);
    auto colon = line.find(':');
    // libcurl also passes the status line and the closing blank line, which have no colon and are
    // skipped. The split is at the first colon, so "Date: 10:30" gives "Date" and "10:30".
    // Repeated headers stay separate entries.
    if (colon != line.npos) {
        auto trim = [](std::string_view s) {
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
            while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
            return std::string(s);
        };
        static_cast<Transfer*>(user)->response.headers.emplace_back(trim(line.substr(0, colon)),
                                                                   trim(line.substr(colon + 1)));
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // The total is 0 until the length is known, so progress stays put and nothing is divided by
    // zero. 50 of 200 bytes gives 0.25.
    if (downloadTotal > 0)
        t->progress->store(static_cast<float>(downloaded) / static_cast<float>(downloadTotal), std::memory_order_relaxed);
    // A non-zero result would abort the transfer.
    return 0;
}

std::string UrlEncode(CURL* easy, const std::string& s) {
    // The length is passed along, so zero bytes inside the text are escaped too; "a b" becomes
    // "a%20b". The result belongs to libcurl and goes back through curl_free.
    char* e = curl_easy_escape(easy, s.c_str(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// Public methods belong to the main thread: they touch the callbacks, the id counter and the
// defaults without a lock. Run, Prepare and Finish belong to the worker.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        {
            std::lock_guard lock(m);
            stop = true;
        }
        // Ends the worker's poll early; without it the join could wait up to a second. The multi
        // handle is cleaned up after the join because the worker still uses it until then.
        curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        curl_multi_cleanup(multi);
    }

    int Start(HttpRequest request, HttpClient::Callback done) {
        int id = nextId++;
        // Resolved here, on the main thread, so the worker never reads the setting.
        if (request.timeoutSeconds < 0) request.timeoutSeconds = defaultTimeout;
        // A negative limit asks for the default. Zero is kept and makes OnBody refuse the first
        // byte of a body.
        if (request.maxReplyBytes < 0) request.maxReplyBytes = defaultMaxReply;
        callbacks[id] = std::move(done);
        {
            std::lock_guard lock(m);
            incoming.push_back({id, std::move(request)});
            // The thread starts with the first request, so a run that sends nothing has none.
            if (!worker.joinable()) worker = std::thread([this] { Run(); });
        }
        curl_multi_wakeup(multi);
        // Callbacks run in Deliver on this same thread, so the caller has the id before its
        // callback can fire.
        return id;
    }

    void Deliver() {
        std::vector<Finished> ready;
        {
            std::lock_guard lock(m);
            // Swapped out so that callbacks run without the lock; a callback that sends another
            // request would otherwise deadlock in Start.
            ready.swap(finished);
        }
        for (auto& f : ready) {
            auto it = callbacks.find(f.id);
            // After CancelAll the worker may still push a reply it had in hand; its id is no
            // longer known and the reply is dropped.
            if (it == callbacks.end()) continue;
            auto callback = std::move(it->second);
            // Erased before the call, so the callback can send or cancel without disturbing this
            // entry, and Pending() no longer counts it.
            callbacks.erase(it);
            if (callback) callback(f.response);
        }
    }

    // Waits until a reply is ready but does not run callbacks; Deliver must follow. Returns at
    // once if one is already waiting, and false when the time runs out.
    bool Wait(float seconds) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return !finished.empty(); });
    }

    void CancelAll() {
        callbacks.clear();
        {
            std::lock_guard lock(m);
            incoming.clear();
            finished.clear();
            // Running transfers belong to the worker, so they are not touched here; the flag asks
            // it to drop them.
            cancel = true;
        }
        curl_multi_wakeup(multi);
    }

    // Counts requests whose callback has not been taken up yet, including finished ones that await
    // Deliver.
    int Pending() const { return static_cast<int>(callbacks.size()); }

    float defaultTimeout = 10.0f;
    long long defaultMaxReply = HttpClient::StandardMaxReplyBytes;

private:
    // Worker loop: take over new jobs, advance the transfers, collect finished ones, then sleep
    // until something happens.
    void Run() {
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        for (;;) {
            std::deque<Job> jobs;
            {
                std::lock_guard lock(m);
                if (stop) break;
                // Handled before the new jobs are taken, under the same lock, so a request sent
                // right after CancelAll is not cancelled with the old ones.
                if (cancel) {
                    for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
                    active.clear();
                    cancel = false;
                }
                jobs.swap(incoming);
            }
            for (auto& job : jobs) {
                auto t = Prepare(job);
                // Null means Prepare has already pushed an error reply.
                if (!t) continue;
                curl_multi_add_handle(multi, t->easy);
                // Keyed by the easy handle, because that is how libcurl names a finished transfer.
                active[t->easy] = std::move(t);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active.find(msg->easy_handle);
                if (it == active.end()) continue;
                // Finish reads the status from the easy handle, so it comes before the removal,
                // which also invalidates `msg`.
                Finish(*it->second, msg->data.result);
                curl_multi_remove_handle(multi, msg->easy_handle);
                active.erase(it);
            }
            // Sleeps until a socket is ready, a wakeup arrives or a second has passed. A wakeup
            // sent before the poll starts makes it return at once, so no job is left waiting.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Takes the handles off before the Transfers are destroyed with the map.
        for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
    }

    // The reason `r` must not be sent, or empty.
    static std::string Refusal(const HttpRequest& r) {
        // A line break inside a name or value would end the header early and turn the rest into
        // another one.
        for (auto& [name, value] : r.headers) {
            if (!HttpClient::IsHeaderNameSafe(name)) return "refused header name: it holds a line break, colon or blank";
            if (!HttpClient::IsHeaderValueSafe(value)) return "refused value of header " + name + ": it holds a line break";
        }
        // Part names, file names and types are written into header lines of the part, so the same
        // rule holds. The message gives the part's index, counted from 0.
        for (auto& p : r.parts)
            if (!HttpClient::IsHeaderValueSafe(p.name) || !HttpClient::IsHeaderValueSafe(p.fileName) ||
                !HttpClient::IsHeaderValueSafe(p.contentType))
                return "refused part " + std::to_string(&p - r.parts.data()) + ": its name or type holds a line break";
        if (!HttpClient::IsHeaderValueSafe(r.contentType)) return "refused content type: it holds a line break";
        // The method stands in the request line, where a blank would end it. An empty method is
        // refused as well.
        if (!HttpClient::IsHeaderNameSafe(r.method)) return "refused method: it holds a line break, colon or blank";
        return "";
    }

    // Builds the easy handle for a job. On failure it pushes a reply holding the error, so the
    // callback still hears about it, and returns null.
    std::unique_ptr<Transfer> Prepare(Job& job) {
        if (std::string why = Refusal(job.request); !why.empty()) {
            HttpResponse refused;
            refused.error = why;
            Push({job.id, std::move(refused)});
            return nullptr;
        }
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->maxBody = std::max(0LL, job.request.maxReplyBytes);
        t->easy = curl_easy_init();
        if (!t->easy) {
            t->response.error = "cannot start request";
            Push({job.id, t->response});
            return nullptr;
        }
        auto& r = job.request;
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        // Keeps libcurl from following other schemes it supports, such as file or ftp.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect could hand the request's headers (a token among them) to another host.
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // Lets libcurl give up as soon as the declared length is over the limit; OnBody covers
        // replies that declare none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
        // Keeps libcurl from using signals for its timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl reads 0 as no time limit, hence at least 1 ms: 2.5 seconds gives 2500, and 0
        // gives 1.
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0f, r.timeoutSeconds * 1000.0f)));
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        if (r.progress) {
            t->progress = r.progress;
            curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
            // Progress calls are off by default, so the function alone would not be called.
            curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        }

        // The body has one source, in this order: parts, then form fields, then the raw body for
        // methods other than GET.
        if (!r.parts.empty()) {
            t->mime = curl_mime_init(e);
            for (auto& p : r.parts) {
                curl_mimepart* part = curl_mime_addpart(t->mime);
                curl_mime_name(part, p.name.c_str());
                curl_mime_data(part, p.data.data(), p.data.size());
                if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
        } else if (!r.form.empty()) {
            for (auto& f : r.form) {
                if (!t->postFields.empty()) t->postFields += '&';
                // Names and values are escaped apart, so their own '&' and '=' cannot split a
                // field: "a b" with "1&2" becomes "a%20b=1%262".
                t->postFields += UrlEncode(e, f.name) + "=" + UrlEncode(e, f.value);
            }
            r.contentType = "application/x-www-form-urlencoded";
        } else if (r.method != "GET") {
            t->postFields = r.body;
        }
        if (r.parts.empty() && (r.method != "GET" || !r.form.empty())) {
            // The explicit size lets the body hold zero bytes, and makes an empty body go out as
            // empty.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postFields.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.c_str());
        }
        // Replaces just the method word; a PUT, for example, is otherwise handled like a POST.
        if (r.method != "GET" && r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (!r.contentType.empty()) r.headers.emplace_back("Content-Type", r.contentType);
        // No "Expect: 100-continue" round trip before bodies.
        t->headerList = curl_slist_append(t->headerList, "Expect:");
        // curl_slist_append copies the text, so the temporary string may go; the list itself must
        // outlast the transfer and therefore sits in it.
        for (auto& [name, value] : r.headers) t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
        if (t->headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
        return t;
    }

    // Turns libcurl's result into the reply. The status stays 0 when no answer arrived, and an
    // error text is set for failures and for any status outside 200 to 299.
    void Finish(Transfer& t, CURLcode code) {
        auto& resp = t.response;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &resp.status);
        // Comes first because libcurl reports the short count from OnBody as a write error, which
        // would hide the real cause. The partial body is dropped.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            resp.body.clear();
            resp.error = "reply larger than " + std::to_string(t.maxBody) + " bytes; not read further";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            resp.timedOut = true;
            resp.error = "Request timeout";
        } else if (code != CURLE_OK) {
            // The buffer's message is more specific; the general text for the code stands in when
            // it is empty.
            resp.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        } else if (resp.status < 200 || resp.status >= 300) {
            // Body and headers are kept, so the caller can still read what a 404 page says.
            // Redirects land here too, as they are not followed.
            resp.error = "HTTP/1.1 " + std::to_string(resp.status);
        }
        Push({t.id, std::move(resp)});
    }

    void Push(Finished f) {
        {
            std::lock_guard lock(m);
            finished.push_back(std::move(f));
        }
        // Notified after the lock is released, so a thread in Wait does not wake just to block on
        // it.
        cv.notify_all();
    }

    CURLM* multi = nullptr;
    // Guards incoming, finished, stop and cancel.
    std::mutex m;
    std::condition_variable cv;
    std::deque<Job> incoming;
    std::vector<Finished> finished;
    bool stop = false, cancel = false;
    std::thread worker;
    // Main thread only.
    std::map<int, HttpClient::Callback> callbacks;
    int nextId = 1;
};

// Built on first use, which is also when libcurl is initialised.
Client& C() {
    static Client client;
    return client;
}

// Kept so the hook can be removed again.
int deliverHook = 0;
}  // namespace

// Part of the library's registration.
void RegisterHttpModule() {
    Engine::RegisterModule({"http", -90,
                            [] { deliverHook = Engine::AddHook(EnginePhase::Input, [] { C().Deliver(); }, -1000); },
                            {},
                            [] {
                                // The hook goes first, then outstanding requests are dropped
                                // without their callbacks being run.
                                Engine::RemoveHook(deliverHook);
                                C().CancelAll();
                            }});
}

int HttpClient::Send(HttpRequest request, Callback done) { return C().Start(std::move(request), std::move(done)); }

int HttpClient::PostJson(const std::string& url, const std::string& json, const HttpHeaders& headers, Callback done) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = headers;
    r.body = json;
    r.contentType = "application/json";
    return Send(std::move(r), std::move(done));
}

int HttpClient::PostForm(const std::string& url, const std::vector<HttpFormField>& fields, const HttpHeaders& headers,
                         Callback done) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = headers;
    r.form = fields;
    return Send(std::move(r), std::move(done));
}

int HttpClient::PostMultipart(const std::string& url, const std::vector<HttpPart>& parts, const HttpHeaders& headers,
                              Callback done) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = headers;
    r.parts = parts;
    return Send(std::move(r), std::move(done));
}

int HttpClient::Get(const std::string& url, const HttpHeaders& headers, Callback done) {
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    return Send(std::move(r), std::move(done));
}

// Zero or less restores the standard limit. Requests already sent keep theirs, since Start copies
// it in.
void HttpClient::SetDefaultMaxReplyBytes(long long bytes) { C().defaultMaxReply = bytes > 0 ? bytes : StandardMaxReplyBytes; }
long long HttpClient::DefaultMaxReplyBytes() { return C().defaultMaxReply; }

// The length 3 is given because the set holds a zero byte, at which a plain literal would end.
bool HttpClient::IsHeaderValueSafe(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }
bool HttpClient::IsHeaderNameSafe(std::string_view text) {
    // Beyond what values forbid, a name must not be empty or hold a colon, space or tab, since the
    // colon ends it.
    return !text.empty() && text.find_first_of(std::string_view("\r\n\0: \t", 6)) == text.npos;
}

// Zero or less goes back to 10 seconds; as with the size limit, requests already sent are not
// affected.
void HttpClient::SetDefaultTimeout(float seconds) { C().defaultTimeout = seconds > 0 ? seconds : 10.0f; }
float HttpClient::DefaultTimeout() { return C().defaultTimeout; }
int HttpClient::PendingCount() { return C().Pending(); }
void HttpClient::DeliverCompletions() { C().Deliver(); }
bool HttpClient::WaitForCompletion(float maxSeconds) { return C().Wait(maxSeconds); }
void HttpClient::CancelAll() { C().CancelAll(); }

}  // namespace kesh

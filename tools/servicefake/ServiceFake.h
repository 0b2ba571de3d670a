/*
 * Runs an HTTP server on a thread of its own and answers from canned documents or from replies a
 * test has put in their place. The constructor adds the fixed routes, ServeAccountRoutes adds the
 * account ones when called, and Start adds a catch-all POST route last, binds the port and starts
 * the thread, so a test's own POST routes must be on `server` before Start. Handlers record the
 * request with Keep, then answer. They run on server threads while tests call setters and readers
 * on theirs, so the state they share is read and written under one mutex.
 */
#pragma once
// ServiceFake: a stand-in for the service back end on 127.0.0.1, for tests and for runs of the
// sample content. It answers the tracking endpoint with a client tag, the anti-addiction settings
// and publishing queries with sample documents (or the reply a test sets), and every other POST
// with an empty success, and keeps what it received. Never bound to any other address.

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace kesh::fake {

// Cannot be copied or moved, as it holds a mutex. The route handlers also keep `this`, so the
// object has to outlive the running server, which the destructor ensures.
class ServiceFake {
public:
    // The paths are public so that a test can pass them to Url(). The holiday and privacy routes
    // answer GET, the other four POST.
    static constexpr const char* TrackPath = "/plat/track/data/submitTrackData";
    static constexpr const char* AntiSettingPath = "/pellan/projectAntiAddictionSetting";
    static constexpr const char* PublishPath = "/source/querySingleProjectData";
    static constexpr const char* HolidayPath = "/pellan/isHoliday";
    static constexpr const char* RealNamePath = "/pellan/realName";
    static constexpr const char* PrivacyPath = "/pellan/privacy";
    // The real-name query answers this number as still being verified.
    static constexpr const char* InAuthenticationNumber = "110101201001013451";

    // A reply of a route: HTTP status, body and its content type.
    struct Reply {
        // Answer leaves the response without content when the body is empty, so Reply{503, ""}
        // sends a bare status.
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    // The sample project settings document: a daily hour for minors between 08:00 and 22:00.
    static std::string SampleAntiSetting(const std::string& projectName, const std::string& holidayUrl = "",
                                         const std::string& realNameUrl = "", const std::string& privacyUrl = "") {
        // Passed on below as the `setting` of the one time limit entry, so changing this object
        // changes the daily limit and the permitted hours together.
        nlohmann::json rule = {{"isLimitAccumulative", true},
                               {"limitAccumulativeValue", 3600},
                               {"isLimitTimePeriod", true},
                               {"startTime", {{"hour", 8}, {"minute", 0}, {"second", 0}}},
                               {"endTime", {{"hour", 22}, {"minute", 0}, {"second", 0}}}};
        // Brace lists become objects when each element is a pair that starts with a string, and
        // arrays otherwise. The explicit json::array calls keep the lists arrays whatever they
        // hold, while {0, 1} needs no call because its elements are no pairs.
        nlohmann::json general = {
            {"supportAntiAddictionSystem", true},
            {"showPrivacy", false},
            {"isHolidayUrl", holidayUrl},
            {"isRealIdUrl", realNameUrl},
            {"isPrivacyUrl", privacyUrl},
            {"paySetting",
             {{"limitSettings",
               nlohmann::json::array({{{"minAge", 8},
                                       {"maxAge", 16},
                                       {"payDatas",
                                        {{"datas", nlohmann::json::array({{{"payLimitType", 0}, {"limitValue", 5000}},
                                                                          {{"payLimitType", 3}, {"limitValue", 20000}}})}}}}})}}},
            {"timeLimitSetting",
             {{"settings",
               nlohmann::json::array({{{"limitMode", {0, 1}}, {"limitCondition", 0}, {"dayLimitData", {{"setting", rule}}}}})}}},
            {"privacyTips", "示例隐私提示"},
            {"registerTips", "示例实名提示"},
            {"warningText", "请先实名认证。{0}{1}"},
            {"timeEndText", "今日游戏时间已用完（{0}）"},
            {"noDataText", "今日没有可用的游戏时间"},
            {"limitHourText", "当前时段不可游戏"},
            {"registerSuccessText_UnderAge", "未成年人：{0}"},
            {"limitTimeTextRate", 1},
            {"playTimeText", "今日已玩{0}/{1}分钟"},
            {"registerSuccessText", "实名认证成功"},
            {"timeLimitText", "每日限玩1小时。"},
            {"payText", "单次充值不超过50元。"},
            {"noPayText", "本游戏无付费内容。"}};
        nlohmann::json project = {{"aboveAge", 1}, {"ageTipContent", "示例适龄提示（" + projectName + "）"}, {"hasPayContent", false}};
        // The code is the text "200" here, but the number 200 in SamplePublish, so a client
        // reading both replies has to accept either type.
        nlohmann::json reply = {
            {"code", "200"}, {"message", "ok"}, {"data", {{"projectSettingData", project}, {"generalSettingData", general}}}};
        return reply.dump();
    }
    static std::string SamplePublish() {
        nlohmann::json plate = {{"plateNumber", "示例出版号 0000-0000"}};
        nlohmann::json reply = {{"code", 200}, {"message", "ok"}, {"data", {{"copyrightMsg", plate.dump()}}}};
        return reply.dump();
    }

    // The two flags tell a missing header from an empty one, since get_header_value gives an empty
    // string in both cases.
    struct Received {
        std::string path;
        std::string body;
        std::string contentType;
        bool hasToken = false;
        std::string token;
        bool hasClientTag = false;
        std::string clientTag;
    };

    // Handlers look up tags and set replies when a request comes in, so a setter called after
    // Start still affects later requests.
    ServiceFake() {
        server.Post(TrackPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            // With exceptions turned off, broken JSON parses to a discarded value, for which
            // is_object() is false. Both `{"a"` and the valid array `[1]` therefore end in the 400
            // below.
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            if (!body.is_object()) {
                res.status = 400;
                res.set_content("the body is no JSON object", "text/plain");
                return;
            }
            nlohmann::json reply = {{"code", "200"}, {"message", "ok"}, {"data", {{"clientTag", Tag()}}}};
            res.set_content(reply.dump(), "application/json");
        });
        server.Post(AntiSettingPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            // A missing name falls back to a JSON null, which is no string, so {} and
            // {"projectName":7} both give an empty name instead of a type error.
            std::string name =
                body.is_object() && body.value("projectName", nlohmann::json()).is_string() ? body["projectName"].get<std::string>() : "";
            Answer(res, antiSettingReply,
                   name.empty() ? Reply{200, R"({"code":"500","message":"no projectName","data":null})"}
                                : Reply{200, SampleAntiSetting(name, Url(HolidayPath), Url(RealNamePath), Url(PrivacyPath))});
        });
        // Today's holiday mode: 0 unless a test sets another reply.
        server.Get(HolidayPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            Answer(res, holidayReply, Reply{200, R"({"result":0,"msg":"ok"})"});
        });
        server.Get(PrivacyPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            // This text has no setter. A test that needs another policy text has to change it
            // here.
            res.set_content("示例隐私政策全文", "text/plain; charset=utf-8");
        });
        // The real-name query: the typed number confirmed as it is (the test number of an identity
        // still being verified answered as such), unless a test sets another reply.
        server.Post(RealNamePath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            auto body = nlohmann::json::parse(req.body, nullptr, false);
            std::string number =
                body.is_object() && body.value("cardNo", nlohmann::json()).is_string() ? body["cardNo"].get<std::string>() : "";
            nlohmann::json reply = {{"result", "1"}, {"isok", true}, {"idcard", number}, {"realname", "*"}};
            // Replaces the whole object, so this answer carries neither idcard nor realname.
            if (number == InAuthenticationNumber) reply = {{"result", "3"}, {"isok", false}, {"reason", "verifying"}};
            Answer(res, realNameReply, Reply{200, reply.dump()});
        });
        server.Post(PublishPath, [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            Answer(res, publishReply, Reply{200, SamplePublish()});
        });
        server.set_keep_alive_max_count(1);  // no idle connection holds up stop()
    }
    // Joins the thread before the members its handlers use are destroyed. Destroying a std::thread
    // that is still joinable would also end the program.
    ~ServiceFake() { Stop(); }

    // Starts listening on 127.0.0.1 (`port` 0: any free port); false when the port is taken.
    bool Start(int port = 0) {
        // Any other method: an empty success. Added last: routes match in the order they were added.
        server.Post(R"(/.+)", [this](const httplib::Request& req, httplib::Response& res) {
            Keep(req);
            res.set_content(R"({"code":"200","message":"ok","data":null})", "application/json");
        });
        // `this->` is needed because the parameter hides the member. Binding here and not on the
        // new thread lets Start report a taken port and makes Port() and Url() right before the
        // first request. A failed bind leaves the port at -1 and starts no thread.
        if (port == 0)
            this->port = server.bind_to_any_port("127.0.0.1");
        else
            this->port = server.bind_to_port("127.0.0.1", port) ? port : -1;
        if (this->port <= 0) return false;
        // The wait that follows lets the caller send requests as soon as Start returns, and gives
        // a Stop() called right afterwards a running server to stop.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return true;
    }
    void Stop() {
        // Covers a server that never started and a second call, so the destructor can follow an
        // explicit Stop().
        if (!thread.joinable()) return;
        // Has to come before the join, because the thread stays in its listening loop until the
        // server is told to stop.
        server.stop();
        thread.join();
    }
    // -1 before Start and after a failed bind. Stop() does not reset it.
    int Port() const { return port; }
    // `path` is appended as it stands and needs its leading slash. The result is usable only after
    // a successful Start, since the port is part of it.
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // The tag the tracking replies carry.
    void SetTag(std::string value) {
        std::lock_guard lock(m);
        tag = std::move(value);
    }
    // Each request is also written to `path` as one JSON line.
    void RecordTo(std::string path) {
        // Affects requests kept from now on. Lines are appended to an existing file, and an empty
        // path turns recording off.
        std::lock_guard lock(m);
        recordPath = std::move(path);
    }
    // Replaces the sample reply of the settings or the publishing query.
    void SetAntiSettingReply(Reply reply) {
        std::lock_guard lock(m);
        antiSettingReply = std::move(reply);
    }
    // The reply stays in force until another is set, as no setter goes back to the default.
    void SetHolidayReply(Reply reply) {
        std::lock_guard lock(m);
        holidayReply = std::move(reply);
    }
    void SetRealNameReply(Reply reply) {
        std::lock_guard lock(m);
        realNameReply = std::move(reply);
    }
    void SetPublishReply(Reply reply) {
        std::lock_guard lock(m);
        publishReply = std::move(reply);
    }
    // Returns a copy, so a test can go through it while server threads are still adding requests.
    std::vector<Received> Requests() const {
        std::lock_guard lock(m);
        return received;
    }

    // For routes of a test's own.
    httplib::Server server;

    // Serves accounts, codes, mail, notices, blocked words and shared maps (before Start).
    void ServeAccountRoutes() { AddAccountRoutes(); }

    // The one account the fake knows, and the token its logins hand out.
    static constexpr const char* Account = "player01";
    static constexpr const char* Password = "secret123";
    // playerLogin hands this out, and getUserInfoByToken accepts no other value.
    static constexpr const char* LoginToken = "tok-player01";

    // The part names of each multipart upload, and the file names each download asked for.
    std::vector<std::vector<std::string>> UploadParts() const {
        // Holds one entry for each upload, including those refused for lacking a map name or a
        // file.
        std::lock_guard lock(m);
        return uploadParts;
    }
    std::vector<std::string> DownloadNames() const {
        std::lock_guard lock(m);
        return downloadNames;
    }

private:
    // `set` refers to a member that a setter may be changing, so it is read only under the lock.
    // The chosen reply is copied there and sent after the lock is released.
    void Answer(httplib::Response& res, const std::optional<Reply>& set, const Reply& fallback) {
        Reply reply;
        {
            std::lock_guard lock(m);
            reply = set ? *set : fallback;
        }
        res.status = reply.status;
        if (!reply.body.empty()) res.set_content(reply.body, reply.contentType);
    }
    std::string Tag() const {
        std::lock_guard lock(m);
        return tag;
    }

public:
    // Keeps `req` as received; for a test's own routes.
    void Keep(const httplib::Request& req) {
        // Takes the mutex itself, so a caller must not already hold it. The fields are copied out
        // of the request before locking.
        Received r{req.path,
                   req.body,
                   req.get_header_value("Content-Type"),
                   req.has_header("token"),
                   req.get_header_value("token"),
                   req.has_header("Client-Tag"),
                   req.get_header_value("Client-Tag")};
        // Held during the file write too, so lines of simultaneous requests do not mix and the
        // file keeps the order of `received`.
        std::lock_guard lock(m);
        if (!recordPath.empty()) {
            // The token's value is left out of the file. Only its presence is written.
            nlohmann::json line = {{"path", r.path}, {"clientTag", r.clientTag}, {"hasToken", r.hasToken}};
            auto body = nlohmann::json::parse(r.body, nullptr, false);
            // A JSON body is nested as JSON and any other is kept as text: {"a":1} is written as
            // "body":{"a":1}, and a=1 as "body":"a=1".
            line["body"] = body.is_discarded() ? nlohmann::json(r.body) : body;
            // The temporary stream closes at the end of the statement, so the line is written out
            // before the handler answers.
            std::ofstream(recordPath, std::ios::app) << line.dump() << "\n";
        }
        // Moved last, as the recorded line above still reads from `r`.
        received.push_back(std::move(r));
    }

private:
    // Leaves the HTTP status alone. Errors such as "401" show only in the `code` of the body.
    static void Respond(httplib::Response& res, const std::string& code, const std::string& message, nlohmann::json data = nullptr) {
        res.set_content(nlohmann::json{{"code", code}, {"message", message}, {"data", std::move(data)}}.dump(), "application/json");
    }
    // Broken JSON and non-objects become an empty object, so handlers can look up fields without
    // checking first.
    static nlohmann::json Body(const httplib::Request& req) {
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        return body.is_object() ? body : nlohmann::json::object();
    }
    // A field that is missing or no string reads as empty, so {"account":5} is treated like no
    // account at all.
    static std::string Text(const nlohmann::json& body, const char* name) {
        auto it = body.find(name);
        return it != body.end() && it->is_string() ? it->get<std::string>() : "";
    }
    static nlohmann::json User() {
        // The identity is JSON text within a string, which the client has to parse separately.
        return {{"nickName", "Player"},
                {"userId", "u-01"},
                {"platformId", "p-01"},
                {"identity", R"({"Anti_BirthDay":"2000-01-02","Anti_Adult":"1"})"}};
    }

    // Accounts, codes, mail, notices, blocked words and shared maps, under any service address.
    void AddAccountRoutes() {
        // Wraps a handler so that its request is kept before it runs. Handlers may then lock the
        // mutex themselves, since Keep has already released it. The pattern accepts a bare method
        // or one under any prefix: /playerLogin and /a/b/playerLogin both match.
        auto post = [this](const std::string& method, auto handler) {
            server.Post("(/.*)?/" + method, [this, handler](const httplib::Request& req, httplib::Response& res) {
                Keep(req);
                handler(req, res);
            });
        };
        post("playerLogin", [](const httplib::Request& req, httplib::Response& res) {
            auto body = Body(req);
            // A wrong account and a wrong password get the same answer.
            if (Text(body, "account") != Account || Text(body, "password") != Password) return Respond(res, "401", "账号或密码错误");
            // The user sits one level deeper than the token, at data.data of the whole reply.
            // getUserInfoByToken nests it the same way.
            Respond(res, "200", "ok", {{"token", LoginToken}, {"data", User()}});
        });
        post("getUserInfoByToken", [](const httplib::Request& req, httplib::Response& res) {
            // The token is read from the JSON body here, not from the header that Keep records.
            if (Text(Body(req), "token") != LoginToken) return Respond(res, "401", "TokenInvalid");
            Respond(res, "200", "ok", {{"data", User()}});
        });
        // These succeed without storing anything, so a newly registered account still cannot log
        // in.
        for (const char* method : {"register", "userRegister", "modifyUserInfo", "ModifyUser", "postEmailAlready"})
            post(method, [](const httplib::Request&, httplib::Response& res) { Respond(res, "200", "ok"); });
        post("sendSms", [](const httplib::Request&, httplib::Response& res) { Respond(res, "200", "ok", "sent"); });
        post("getEmail", [](const httplib::Request& req, httplib::Response& res) {
            auto body = Body(req);
            // The content is JSON text inside the JSON record, and the .0 makes the time a
            // floating-point number in the reply.
            nlohmann::json mail = {{"id", "m1"},
                                   {"creatorId", "c1"},
                                   {"title", "Welcome"},
                                   {"content", R"({"author":"Team","content":"Hello","itemData":[{"itemId":"coin","count":5}]})"},
                                   {"email_show", 1},
                                   {"email_cond", 0},
                                   {"create_time", 1700000000000.0},
                                   {"ifRead", false}};
            Respond(res, "200", "ok", Page(body, {mail}));
        });
        post("getOrlimNotice", [](const httplib::Request& req, httplib::Response& res) {
            auto body = Body(req);
            nlohmann::json notice = {{"id", "n1"},        {"creatorId", "c1"},
                                     {"title", "Update"}, {"content", R"({"bannerPath":"Banners/1","content":"New chapter"})"},
                                     {"noticeShow", 1},   {"createTime", 1700000000000.0}};
            Respond(res, "200", "ok", Page(body, {notice}));
        });
        post("checkSensitiveWords", [](const httplib::Request& req, httplib::Response& res) {
            Respond(res, "200", "ok", {{"isDirty", Text(Body(req), "content").find(BlockedWord) != std::string::npos}});
        });
        post("replaceSensitiveWords", [](const httplib::Request& req, httplib::Response& res) {
            std::string content = Text(Body(req), "content");
            bool dirty = false;
            // Searches from the start on each pass and sets `dirty` after each replacement. It
            // ends because "**" cannot form the blocked word again. The length is in bytes, not
            // characters, to match what find and replace count.
            for (size_t at; (at = content.find(BlockedWord)) != std::string::npos; dirty = true)
                content.replace(at, std::string(BlockedWord).size(), "**");
            Respond(res, "200", "ok", {{"isDirty", dirty}, {"content", content}});
        });
        post("uploadMapFileAndMsg", [this](const httplib::Request& req, httplib::Response& res) {
            std::vector<std::string> names;
            // The names come in the order of the request's part map, not the order they were sent.
            for (const auto& [name, part] : req.files) names.push_back(name);
            // A missing or broken json part leaves `form` no object, so the map name stays empty
            // and the upload is refused below.
            auto form =
                req.files.count("json") ? nlohmann::json::parse(req.get_file_value("json").content, nullptr, false) : nlohmann::json();
            std::string mapName = form.is_object() ? Text(form, "mapName") : "";
            // Held to the end of the handler, so two uploads at once cannot get the same number.
            std::lock_guard lock(m);
            uploadParts.push_back(names);
            if (mapName.empty() || !req.files.count("file")) return Respond(res, "400", "no map");
            // The first map becomes "map-1&v1.txt". A client has to escape the & in its download
            // query; unescaped, the query splits there, fileName arrives as "map-1" and the
            // download gets a 404.
            std::string path = "map-" + std::to_string(maps.size() + 1) + "&v1.txt";
            maps.push_back(
                {{"mapId", std::to_string(maps.size() + 1)}, {"mapPath", path}, {"mapName", mapName}, {"updateTime", 1700000000u}});
            // Downloads find the bytes by this path, so it must equal the mapPath stored just
            // above.
            mapFiles.emplace_back(path, req.get_file_value("file").content);
            Respond(res, "200", "ok", path);
        });
        post("selMapMsgBySingle", [this](const httplib::Request& req, httplib::Response& res) {
            std::string name = Text(Body(req), "mapName");
            // An explicit array, so a name without maps answers [] and not null.
            nlohmann::json found = nlohmann::json::array();
            std::lock_guard lock(m);
            // Names must match exactly. Uploading a name again adds a second map, and both are
            // returned, oldest first.
            for (const auto& map : maps)
                if (map["mapName"] == name) found.push_back(map);
            Respond(res, "200", "ok", found);
        });
        server.Get("(/.*)?/downloadMapFile", [this](const httplib::Request& req, httplib::Response& res) {
            // Called here because the `post` wrapper covers only POST routes, and before the lock
            // because Keep takes the same mutex.
            Keep(req);
            std::string name = req.get_param_value("fileName");
            std::lock_guard lock(m);
            // Noted before the lookup, so names that end in a 404 are listed too.
            downloadNames.push_back(name);
            for (const auto& [path, bytes] : mapFiles)
                if (path == name) return res.set_content(bytes, "application/octet-stream");
            res.status = 404;
        });
    }
    // `body` must be an object, as Body() guarantees. There is a single page: pageIndex 2 gets
    // empty records while total and pages stay 1. The page size is echoed and does not cut the
    // records.
    static nlohmann::json Page(const nlohmann::json& body, nlohmann::json records) {
        int size = body.value("pageSize", 10), current = body.value("pageIndex", 1);
        if (current != 1) records = nlohmann::json::array();
        return {{"records", records},  {"total", 1},         {"size", size},        {"current", current}, {"optimizeCountSql", true},
                {"searchCount", true}, {"countId", nullptr}, {"maxLimit", nullptr}, {"pages", 1}};
    }
    static constexpr const char* BlockedWord = "大爷";

    std::vector<std::vector<std::string>> uploadParts;
    std::vector<std::string> downloadNames;
    std::vector<nlohmann::json> maps;
    std::vector<std::pair<std::string, std::string>> mapFiles;

    // Guards the stored uploads, maps, replies, requests, tag and record path. It is mutable so
    // that const readers can lock it, and not recursive, so Keep, Tag and Answer must not be
    // called while it is held.
    mutable std::mutex m;
    std::string tag = "T1";
    std::string recordPath;
    std::optional<Reply> antiSettingReply;
    std::optional<Reply> publishReply;
    std::optional<Reply> holidayReply;
    std::optional<Reply> realNameReply;
    std::vector<Received> received;
    std::thread thread;
    // Needs no lock: Start writes it before it creates the server thread.
    int port = -1;
};

}  // namespace kesh::fake

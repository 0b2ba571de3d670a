#pragma once
// NodeAction: a small asynchronous step with one success and one failure report, made to be
// composed. Waiting steps run as routines on the frame hub, since actions are plain objects.
// A step reports at most once, then disposes itself; it is single-use.
//
// Ownership: composites own their children (shared_ptr); a report may drop the last reference to
// the reporting action, so every report path stops touching the action once it may be gone.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/time/Routine.h"

namespace kesh {

class Texture2D;
class WebRequest;

class NodeAction {
public:
    using SuccessHandle = std::function<void()>;
    using FailHandle = std::function<void(const std::string& reason)>;

    NodeAction() = default;
    NodeAction(const NodeAction&) = delete;
    NodeAction& operator=(const NodeAction&) = delete;
    virtual ~NodeAction();

    // Ignored while busy and once disposed.
    void Start(SuccessHandle success, FailHandle fail);
    void Finish() { FinishCallBack(); }
    void Fail(const std::string& reason) { FailCallBack(reason); }
    void Stop() { Dispose(); }
    // Only the first call has an effect.
    virtual void Dispose();
    // Drops the callbacks and delays without disposing.
    void Clean();

    // Runs `action` after that many seconds of game time; returns the delay's id (1, 2, 3, ...).
    int Delay(float seconds, std::function<void()> action);
    void CancelDelay(int id);
    void StopAllDelay();

    bool IsFinished() const { return _isFinished; }
    bool IsBusy() const { return _isBusy; }
    bool IsDisposed() const { return _isDisposed; }

protected:
    virtual void OnFinishHandle() {}
    virtual void OnFailHandle() {}
    virtual void OnDisposeHandle() {}
    virtual void OnStartImplement() = 0;

    void FinishCallBack();
    void FailCallBack(const std::string& reason);

    // Expires when this action is destroyed; handlers given to others hold it instead of `this`.
    std::weak_ptr<int> LifeToken() const { return _life; }

    SuccessHandle _successCallBack;
    FailHandle _failCallBack;
    bool _isBusy = false;
    bool _isDisposed = false;
    int _counter = 0;
    std::unique_ptr<std::map<int, RoutineHandle>> _cacheRoutines;
    bool _isFinished = false;

private:
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class DelayAction : public NodeAction {
public:
    explicit DelayAction(float delaySeconds) : _delayTime(delaySeconds) {}

protected:
    void OnStartImplement() override;

    float _delayTime;
};

class LogAction : public NodeAction {
public:
    enum class ErrorType { Log = 0, Warning = 1, Error = 2 };
    LogAction(std::string text, ErrorType kind) : _log(std::move(text)), _errorType(kind) {}

protected:
    void OnStartImplement() override;

    std::string _log;
    ErrorType _errorType;
};

// Downloads a text with an HTTP GET (the client's time-out applies).
class LoadTextAction : public NodeAction {
public:
    explicit LoadTextAction(std::string url) : _url(std::move(url)) {}
    ~LoadTextAction() override;

    const std::string& TextValue() const { return _text; }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

    std::string _url;
    std::string _text;
    RoutineHandle _cacheRoutine;

private:
    static Routine LoadRoutine(LoadTextAction* self, std::shared_ptr<WebRequest> request);
    std::shared_ptr<WebRequest> _request;
};

// One web request (form post, text get or picture get; the client's time-out applies).
class HttpRequestAction : public NodeAction {
public:
    enum class RequestType { Post = 0, Get = 1, GetTexture = 2 };
    HttpRequestAction(std::string url, RequestType type, std::vector<HttpFormField> form = {});
    ~HttpRequestAction() override;

    const std::string& RequestURL() const { return _url; }
    const std::string& ResponseData() const { return _responseData; }
    const std::string& ResponseError() const { return _responseError; }
    bool IsRequestSuccess() const { return _isRequestSuccess; }
    WebRequest* GetWebRequest() const { return _webRequest.get(); }
    // The downloaded picture of a GetTexture request; null otherwise or when it did not decode.
    Texture2D* ResponseTexture() const { return _responseTexture.get(); }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

    std::string _url;
    std::vector<HttpFormField> _form;
    RequestType _requestType;
    RoutineHandle _cacheRoutine;
    std::string _responseData;
    std::string _responseError;
    bool _isRequestSuccess = false;
    std::shared_ptr<WebRequest> _webRequest;

private:
    static Routine RequestRoutine(HttpRequestAction* self, std::shared_ptr<WebRequest> request);
    std::unique_ptr<Texture2D> _responseTexture;
};

// Runs its children together; succeeds when all have, fails with the first failure.
class ParallelAction : public NodeAction {
public:
    void AddAction(std::shared_ptr<NodeAction> action) { _cacheActions.push_back(std::move(action)); }
    int TotalCount() const { return _totalCount; }
    int FinishCount() const { return _finishCount; }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

    std::vector<std::shared_ptr<NodeAction>> _cacheActions;
    int _totalCount = 0;
    int _finishCount = 0;

private:
    void OnChildFinish();
    // Started children: kept alive here, not stopped by this action's dispose.
    std::vector<std::shared_ptr<NodeAction>> _startedActions;
};

// Runs its children one after another and stops at the first failure.
class SequenceAction : public NodeAction {
public:
    void AddAction(std::shared_ptr<NodeAction> action) { _cacheActions.push_back(std::move(action)); }
    size_t QueuedCount() const { return _cacheActions.size(); }

protected:
    void OnStartImplement() override;
    void OnDisposeHandle() override;

    std::vector<std::shared_ptr<NodeAction>> _cacheActions;

private:
    void StartNext();
    // The step running now: kept alive here, not stopped by this action's dispose.
    std::shared_ptr<NodeAction> _currentAction;
};

}  // namespace kesh

/*
 * Runs one-shot asynchronous steps and combines them in parallel or in sequence. Start stores the
 * callbacks and enters the step's OnStartImplement; the step ends through FinishCallBack or
 * FailCallBack, which call the stored callback and then dispose the step. Delays and web requests
 * wait in routines on KeshFrameManager, which Dispose stops. Composites pass their children
 * callbacks that lead back into the composite. Since a callback may destroy the action that made
 * it, code that goes on after a report checks a life token before touching members.
 */
#include "framework/core/nodeactions/NodeAction.h"

#include "engine/core/Debug.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "framework/core/app/KeshFrameManager.h"

namespace kesh {

namespace {

// Takes its parameters by value, so the routine holds its own copies during the wait; references
// could dangle by the time it resumes.
Routine WaitThenRun(float seconds, std::function<void()> done) {
    co_await WaitForSeconds{seconds};
    done();
}

}  // namespace

// ---- NodeAction -------------------------------------------------------------------------------

NodeAction::~NodeAction() { StopAllDelay(); }

void NodeAction::Start(SuccessHandle success, FailHandle fail) {
    if (_isBusy || _isDisposed) return;
    _isFinished = false;
    _successCallBack = std::move(success);
    _failCallBack = std::move(fail);
    // Set before the step starts, because a step such as LogAction reports and disposes itself
    // inside OnStartImplement. Nothing may touch members after that call, as the action may be
    // gone.
    _isBusy = true;
    OnStartImplement();
}

// Drops the callbacks first, so stopping an action reports nothing to its owner. _isDisposed is
// set before the cleanup, so a nested call returns at once.
void NodeAction::Dispose() {
    if (_isDisposed) return;
    _successCallBack = nullptr;
    _failCallBack = nullptr;
    _isBusy = false;
    _isDisposed = true;
    StopAllDelay();
    _cacheRoutines.reset();
    OnDisposeHandle();
}

// Leaves _isDisposed alone and does not run OnDisposeHandle. With _isBusy cleared, an action not
// yet disposed accepts Start again.
void NodeAction::Clean() {
    _successCallBack = nullptr;
    _failCallBack = nullptr;
    _isBusy = false;
    StopAllDelay();
    _cacheRoutines.reset();
}

int NodeAction::Delay(float seconds, std::function<void()> action) {
    int id = ++_counter;
    if (!_cacheRoutines) _cacheRoutines = std::make_unique<std::map<int, RoutineHandle>>();
    auto life = LifeToken();
    RoutineHandle handle = KeshFrameManager::StartOneRoutine(WaitThenRun(seconds, [this, life, id, action] {
        // The token is tested before any member, since `this` may be gone when the wait ends.
        if (life.expired()) return;
        // Removed before the action runs, because the action may dispose or destroy this object.
        // It also keeps StopAllDelay from stopping the routine that is running right now.
        if (_cacheRoutines) _cacheRoutines->erase(id);
        if (action) action();
    }));
    _cacheRoutines->emplace(id, handle);
    return id;
}

// An unknown id, or one whose delay has already run, is ignored. The handle is copied out because
// erase destroys the map entry.
void NodeAction::CancelDelay(int id) {
    if (!_cacheRoutines) return;
    auto it = _cacheRoutines->find(id);
    if (it == _cacheRoutines->end()) return;
    RoutineHandle handle = it->second;
    _cacheRoutines->erase(it);
    KeshFrameManager::StopOneRoutine(handle);
}

void NodeAction::StopAllDelay() {
    if (!_cacheRoutines) return;
    // Loops over a local map, so a call back into this action while a routine is being stopped
    // cannot disturb the loop. The clear puts the moved-from map into a known state.
    auto routines = std::move(*_cacheRoutines);
    _cacheRoutines->clear();
    for (auto& [id, handle] : routines) KeshFrameManager::StopOneRoutine(handle);
}

// The callback is moved to a local because it may destroy this action, and a function object must
// outlive its own call. Clearing the member keeps a second call from reporting again. During the
// callback IsFinished is already true, while Start is still ignored because _isBusy holds until
// Dispose.
void NodeAction::FinishCallBack() {
    std::weak_ptr<int> life = _life;
    _isFinished = true;
    SuccessHandle callback = std::move(_successCallBack);
    _successCallBack = nullptr;
    OnFinishHandle();
    if (callback) callback();
    if (life.expired()) return;  // the owner let go of this action in its callback
    Dispose();
}

// Follows the same order as FinishCallBack but leaves _isFinished false, so IsFinished tells
// success only.
void NodeAction::FailCallBack(const std::string& reason) {
    std::weak_ptr<int> life = _life;
    FailHandle callback = std::move(_failCallBack);
    _failCallBack = nullptr;
    OnFailHandle();
    if (callback) callback(reason);
    if (life.expired()) return;
    Dispose();
}

// ---- simple steps -----------------------------------------------------------------------------

void DelayAction::OnStartImplement() {
    // Capturing plain `this` is enough, as Delay checks the life token before it runs the action.
    Delay(_delayTime, [this] { FinishCallBack(); });
}

void LogAction::OnStartImplement() {
    switch (_errorType) {
        case ErrorType::Log:
            Debug::Log(_log);
            break;
        case ErrorType::Warning:
            Debug::LogWarning(_log);
            break;
        case ErrorType::Error:
            Debug::LogError(_log);
            break;
    }
    // Reports before Start has returned, a case the composites must handle.
    FinishCallBack();
}

// ---- web steps --------------------------------------------------------------------------------

LoadTextAction::~LoadTextAction() { OnDisposeHandle(); }

void LoadTextAction::OnStartImplement() {
    _request = WebRequest::Get(_url);
    _cacheRoutine = KeshFrameManager::StartOneRoutine(LoadRoutine(this, _request));
}

// self is a plain pointer: Dispose and the destructor stop this routine through _cacheRoutine, so
// it must not resume after self is gone. The request is shared and held by the routine itself.
Routine LoadTextAction::LoadRoutine(LoadTextAction* self, std::shared_ptr<WebRequest> request) {
    request->SendWebRequest();
    while (!request->isDone()) co_await NextFrame{};
    self->_cacheRoutine = {};  // this routine ends with the report; nothing is left to stop
    if (request->result() == WebRequest::Result::Success) {
        self->_text = request->text();
        self->FinishCallBack();
        co_return;
    }
    // A local copy, because it is logged after FailCallBack, when self may no longer exist.
    std::string error = request->error();
    self->_text.clear();
    self->FailCallBack(error);
    Debug::LogError("加载错误:" + error);
}

// Runs from Dispose and again from the destructor, so it must cope with an empty handle and with a
// request that was never made. The destructor calls it directly because the base destructor cannot
// reach an override.
void LoadTextAction::OnDisposeHandle() {
    KeshFrameManager::StopOneRoutine(_cacheRoutine);
    _cacheRoutine = {};
    if (_request && !_request->isDone()) _request->Abort();
}

HttpRequestAction::HttpRequestAction(std::string url, RequestType type, std::vector<HttpFormField> form)
    : _url(std::move(url)), _form(std::move(form)), _requestType(type) {}

HttpRequestAction::~HttpRequestAction() { OnDisposeHandle(); }

void HttpRequestAction::OnStartImplement() {
    // GetTexture is sent as a plain get; it differs only in how the reply is handled.
    _webRequest = _requestType == RequestType::Post ? WebRequest::Post(_url, _form) : WebRequest::Get(_url);
    _cacheRoutine = KeshFrameManager::StartOneRoutine(RequestRoutine(this, _webRequest));
}

Routine HttpRequestAction::RequestRoutine(HttpRequestAction* self, std::shared_ptr<WebRequest> request) {
    request->SendWebRequest();
    while (!request->isDone()) co_await NextFrame{};
    // Cleared before the report, since the report disposes this action and OnDisposeHandle would
    // otherwise stop the routine that is running.
    self->_cacheRoutine = {};
    if (request->result() != WebRequest::Result::Success) {
        self->_responseError = request->error();
        self->FailCallBack(self->_responseError);
        co_return;
    }
    self->_isRequestSuccess = true;
    self->_responseData = request->text();
    if (self->_requestType == RequestType::GetTexture) {
        auto texture = std::make_unique<Texture2D>();
        // A picture that does not decode still counts as success, so callers must check
        // ResponseTexture for null.
        if (texture->LoadImage(request->text())) self->_responseTexture = std::move(texture);
    }
    self->FinishCallBack();
}

void HttpRequestAction::OnDisposeHandle() {
    KeshFrameManager::StopOneRoutine(_cacheRoutine);
    _cacheRoutine = {};
    if (_webRequest && !_webRequest->isDone()) _webRequest->Abort();
}

// ---- composites -------------------------------------------------------------------------------

void ParallelAction::OnStartImplement() {
    // Set before any child starts, because a child may finish at once and is counted against it.
    _totalCount = static_cast<int>(_cacheActions.size());
    _finishCount = 0;
    // With no children nothing would ever report, so success is reported here.
    if (_totalCount == 0) {
        FinishCallBack();
        return;
    }
    // The loop needs a local list: a child that reports at once can destroy this action and its
    // members.
    auto children = std::move(_cacheActions);
    _cacheActions.clear();
    _startedActions.insert(_startedActions.end(), children.begin(), children.end());
    auto life = LifeToken();
    for (auto& child : children) {
        child->Start(
            [this, life] {
                if (!life.expired()) OnChildFinish();
            },
            [this, life](const std::string& reason) {
                // The first failure disposes this action, so a later one finds _isDisposed set and
                // is dropped.
                if (!life.expired() && !_isDisposed) FailCallBack(reason);
            });
        if (life.expired() || _isDisposed) return;  // a child reported at once and ended this action
    }
}

void ParallelAction::OnChildFinish() {
    if (_isDisposed) return;
    // With three children the counts 1 and 2 only wait, and 3 reports success.
    if (++_finishCount >= _totalCount) FinishCallBack();
}

void ParallelAction::OnDisposeHandle() {
    auto queued = std::move(_cacheActions);
    _cacheActions.clear();
    for (auto& child : queued) child->Dispose();
}

void SequenceAction::OnStartImplement() { StartNext(); }

void SequenceAction::StartNext() {
    if (_isDisposed) return;
    if (_cacheActions.empty()) {
        FinishCallBack();
        return;
    }
    // The local reference keeps the child alive through Start, even if it finishes at once and
    // _currentAction moves on.
    std::shared_ptr<NodeAction> child = _cacheActions.front();
    // Taken off the queue before it starts, since a child that finishes at once re-enters
    // StartNext, which must find the next step in front.
    _cacheActions.erase(_cacheActions.begin());
    _currentAction = child;  // the previous step, if it is reporting, is released here
    auto life = LifeToken();
    child->Start(
        [this, life] {
            if (!life.expired()) StartNext();
        },
        [this, life](const std::string& reason) {
            if (!life.expired() && !_isDisposed) FailCallBack(reason);
        });
}

// After a failure or a stop, the steps still queued are disposed without having been started.
void SequenceAction::OnDisposeHandle() {
    auto queued = std::move(_cacheActions);
    _cacheActions.clear();
    for (auto& child : queued) child->Dispose();
}

}  // namespace kesh

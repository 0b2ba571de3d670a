/*
 * Runs one login at a time: StartLogin stores the callbacks and calls the subclass's
 * OnLoginHandle, and the attempt ends through LoginSuccessHandle or LoginFailHandle, which clear
 * the busy flag before calling back.
 */
#include "framework/data/BaseLoginFlow.h"

namespace Keshgame {

void BaseLoginFlow::Init(bool enableSlot) {
    if (isInit) return;
    isInit = true;
    isEnableSlot = enableSlot;
    OnInitHandle();
}

void BaseLoginFlow::StartLogin(SuccessHandle success, FailHandle fail) {
    if (isBusy) return;
    successHnadle = std::move(success);
    failHandle = std::move(fail);
    // Set before OnLoginHandle, which may finish the login before it returns.
    isBusy = true;
    setAsideReasons.clear();
    OnLoginHandle();
}

void BaseLoginFlow::LoginSuccessHandle() {
    isSuccess = true;
    isBusy = false;
    // A copy: the callback may start another login, which replaces the stored one.
    if (SuccessHandle callback = successHnadle) callback();
}

void BaseLoginFlow::LoginFailHandle(const std::string& reason) {
    isSuccess = false;
    isBusy = false;
    if (FailHandle callback = failHandle) callback(reason);
}

}  // namespace Keshgame

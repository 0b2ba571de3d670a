#pragma once
// BaseLoginFlow: a login opens the save stores once per run and reports whether that worked.
// This base keeps the busy and success state and the two callbacks; subclasses do the opening.

#include <functional>
#include <string>
#include <vector>

namespace Keshgame {

class BaseLoginFlow {
public:
    using SuccessHandle = std::function<void()>;
    using FailHandle = std::function<void(const std::string& reason)>;

    virtual ~BaseLoginFlow() = default;

    // Only the first call has an effect.
    void Init(bool enableSlot);
    // Ignored while a login runs.
    void StartLogin(SuccessHandle success, FailHandle fail);
    void LoginSuccessHandle();
    void LoginFailHandle(const std::string& reason);
    void Destroy() { OnDestroyHandle(); }

    bool IsEnableSlot() const { return isEnableSlot; }
    bool IsSuccess() const { return isSuccess; }
    bool IsBusy() const { return isBusy; }
    // Why the last login started a store empty: one line per unreadable file it set aside as
    // "<file>.corrupt". The login still succeeds; the caller may log or show these.
    const std::vector<std::string>& SetAsideReasons() const { return setAsideReasons; }
    bool IsInit() const { return isInit; }

protected:
    virtual void OnInitHandle() {}
    virtual void OnLoginHandle() = 0;
    virtual void OnDestroyHandle() {}

    // The callbacks stay stored after use.
    SuccessHandle successHnadle;
    FailHandle failHandle;
    bool isBusy = false;
    bool isInit = false;
    bool isEnableSlot = false;
    bool isSuccess = false;
    std::vector<std::string> setAsideReasons;
};

}  // namespace Keshgame

#include "framework/core/app/StartFlow.h"

namespace kesh {

namespace {
std::function<void()>& Installed() {
    static std::function<void()> enter;
    return enter;
}
}  // namespace

void StartFlow::Install(std::function<void()> enterFirstFlow) { Installed() = std::move(enterFirstFlow); }

bool StartFlow::IsInstalled() { return static_cast<bool>(Installed()); }

bool StartFlow::Enter() {
    auto enter = Installed();  // a copy: the switch may install another
    if (!enter) return false;
    enter();
    return true;
}

}  // namespace kesh

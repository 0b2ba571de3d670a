/*
 * Runs completion callbacks once, at completion or immediately when registered later.
 */
#include "engine/time/AsyncOperation.h"

namespace kesh {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done) {
        callback(*this);
        return;
    }
    completed.push_back(std::move(callback));
}

void AsyncOperation::Internal_Complete() {
    if (done) return;
    // Set before the callbacks run, so one registered from inside a callback is called at once.
    done = true;
    progressValue = 1;
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& c : callbacks) c(*this);
}

}  // namespace kesh

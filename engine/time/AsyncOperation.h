#pragma once
// AsyncOperation: work that completes on a later frame (scene and resource loads), polled by
// routines or observed through its completion event.

#include <functional>
#include <memory>
#include <vector>

namespace kesh {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done; }
    float progress() const { return progressValue; }
    int priority = 0;
    // Scene loads stop at 0.9 until this is true.
    bool allowSceneActivation = true;

    // Called once on completion (at once if already complete).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend struct EngineAccess;
    void Internal_SetProgress(float p) { progressValue = p; }
    void Internal_Complete();

private:
    bool done = false;
    float progressValue = 0;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

}  // namespace kesh

#pragma once
// MainThreadQueue: runs completion handlers on the main thread. Another thread may only mark a
// listed task finished; each frame the queue runs and drops every finished task in list order.
// Lives on the persistent object "_MainThreadQueue_", made on first use.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/RunState.h"
#include "framework/core/app/BaseObject.h"

namespace kesh {

class MainThreadTask {
public:
    explicit MainThreadTask(std::function<void()> finish = {}) : finishHandle(std::move(finish)) {}

    // Takes the handler, clears it and runs it now when it was set; isFinish is left alone.
    void Finished();

    // Set from any thread when the work is done.
    std::atomic<bool> isFinish{false};
    std::function<void()> finishHandle;
};

class MainThreadQueue : public BaseObject {
    KESH_OBJECT(MainThreadQueue, BaseObject)
public:
    using Task = std::shared_ptr<MainThreadTask>;

    static MainThreadQueue* Instance();
    static bool IsInit() { return static_cast<bool>(instance()); }
    void Init() {}

    // Appends the task unless it is already listed.
    void AddThread(const Task& task);
    // Marks the task finished, then AddThread.
    void AddImmediatelyThread(const Task& task);
    // Runs `action` at the next frame.
    void RunAction(std::function<void()> action);
    void RemoveThread(const Task& task);

    const std::vector<Task>& Tasks() const { return delegeteList; }

    void OnAwake() override;
    void Update() override;

private:
    static Ptr<MainThreadQueue>& instance() { return Run().instance; }
    std::vector<Task> delegeteList;

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        Ptr<MainThreadQueue> instance;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

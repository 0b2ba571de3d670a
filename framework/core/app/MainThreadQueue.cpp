/*
 * Holds tasks until their isFinish flag is set, then runs their handlers from Update and drops
 * them. Only the flag is atomic; the list has no lock, so adding and removing tasks belongs on the
 * main thread.
 */
#include "framework/core/app/MainThreadQueue.h"

#include <algorithm>

#include "engine/scene/ContentReader.h"

namespace kesh {

void MainThreadTask::Finished() {
    // Moved out before the call, so a handler that calls Finished on its own task again does not
    // run twice.
    auto handler = std::move(finishHandle);
    finishHandle = nullptr;
    if (handler) handler();
}

MainThreadQueue* MainThreadQueue::Instance() {
    if (!instance()) GameObject::Create("_MainThreadQueue_")->AddComponent<MainThreadQueue>();
    return instance().get();
}

void MainThreadQueue::AddThread(const Task& task) {
    if (!task || std::find(delegeteList.begin(), delegeteList.end(), task) != delegeteList.end()) return;
    delegeteList.push_back(task);
}

void MainThreadQueue::AddImmediatelyThread(const Task& task) {
    if (!task) return;
    task->isFinish.store(true, std::memory_order_release);
    AddThread(task);
}

void MainThreadQueue::RunAction(std::function<void()> action) {
    auto task = std::make_shared<MainThreadTask>(std::move(action));
    task->isFinish.store(true, std::memory_order_relaxed);
    delegeteList.push_back(std::move(task));
}

void MainThreadQueue::RemoveThread(const Task& task) {
    if (auto it = std::find(delegeteList.begin(), delegeteList.end(), task); it != delegeteList.end())
        delegeteList.erase(it);
}

void MainThreadQueue::OnAwake() {
    instance() = this;
    DontDestroyOnLoad(gameObject());
}

void MainThreadQueue::Update() {
    // The length is read again at every step: tasks added by a handler run in this same walk.
    for (size_t i = 0; i < delegeteList.size();) {
        // This shared copy keeps the task alive even if its handler removes it from the list.
        Task task = delegeteList[i];
        if (!task->isFinish.load(std::memory_order_acquire)) {
            ++i;
            continue;
        }
        task->Finished();
        // Removed by identity because the handler may have changed the list; i stays, as the next
        // task moves into this slot.
        RemoveThread(task);
    }
}

}  // namespace kesh

KESH_TYPE(kesh::MainThreadQueue) {}

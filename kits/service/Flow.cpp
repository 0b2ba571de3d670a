/*
 * Keeps one flow per type in a table and switches the current one. Register and Change make a flow
 * not yet in the table through the FlowType's factory, and InternalRegister runs OnInit before
 * storing it. Change then calls OnLeave on the old flow and OnEnter on the new one. Lookup is a
 * linear search over a vector, whose order ShutDown follows.
 */
#include "kits/service/Flow.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace kesh {

namespace {
std::string ReadableName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}
}  // namespace

std::shared_ptr<IFlow> FlowManager::Find(std::type_index type) const {
    auto it = std::find_if(_flows.begin(), _flows.end(), [&](const Entry& e) { return e.first == type; });
    return it == _flows.end() ? nullptr : it->second;
}

void FlowManager::InternalRegister(std::type_index type, std::shared_ptr<IFlow> flow) {
    flow->OnInit();
    // OnInit may have registered the same type itself; the first one stays.
    if (!Find(type)) _flows.emplace_back(type, std::move(flow));
}

IFlow* FlowManager::Register(const FlowType& type) {
    if (auto known = Find(type.type)) {
        Debug::LogError("重复注册的流程 " + type.name);
        return known.get();
    }
    if (!type.IsFlow()) {
        Debug::LogError(type.name + " is not assigned from IFlow");
        return nullptr;
    }
    auto flow = type.create();
    InternalRegister(type.type, flow);
    // Looked up again because OnInit may have registered another instance, which is the one kept.
    return Find(type.type).get();
}

void FlowManager::Register(std::shared_ptr<IFlow> flow) {
    if (!flow) return;
    const IFlow& registered = *flow;
    std::type_index type = typeid(registered);
    if (Find(type)) {
        Debug::LogError("重复注册的流程 " + ReadableName(type));
        return;
    }
    InternalRegister(type, std::move(flow));
}

IFlow* FlowManager::Get(std::type_index type) const { return Find(type).get(); }

bool FlowManager::Contains(std::type_index type) const { return Find(type) != nullptr; }

void FlowManager::Change(const FlowType& type) {
    auto keepManager = weak_from_this().lock();
    auto next = Find(type.type);
    if (!next) {
        if (!type.IsFlow()) {
            Debug::LogError(type.name + " is not assigned from IFlow");
            return;
        }
        next = type.create();
        InternalRegister(type.type, next);
    }
    // Held here: a hook may remove its own flow or shut the manager down.
    if (auto previous = _current) previous->OnLeave();
    // Set between the hooks: Current() gives the old flow in OnLeave and the new one in OnEnter.
    // Changing to the current type runs both on the same flow.
    _current = next;
    next->OnEnter();
}

bool FlowManager::Remove(std::type_index type) {
    auto it = std::find_if(_flows.begin(), _flows.end(), [&](const Entry& e) { return e.first == type; });
    if (it == _flows.end()) return false;
    auto flow = it->second;
    // Runs while the flow is still in the table; the hook can invalidate `it`, so the erase below
    // searches by pointer.
    flow->OnShutDown();
    // The hook may have changed the table.
    _flows.erase(std::remove_if(_flows.begin(), _flows.end(), [&](const Entry& e) { return e.second == flow; }), _flows.end());
    return true;
}

void FlowManager::ShutDown() {
    auto keepManager = weak_from_this().lock();
    // The loop walks a local table, so a hook that changes _flows cannot invalidate it; _current
    // is cleared only after the hooks.
    auto flows = std::move(_flows);
    _flows.clear();
    for (auto& [type, flow] : flows) flow->OnShutDown();
    _current.reset();
}

}  // namespace kesh

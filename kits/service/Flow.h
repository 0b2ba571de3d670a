#pragma once
// The game's top-level flows and their manager. IFlow is what the manager calls, Flow the empty
// base the game's flows derive from, FlowManager the default manager: a table of flows by type
// (each created on first use and kept) and the one current flow.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace kesh {

class IFlow {
public:
    virtual ~IFlow() = default;
    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnShutDown() = 0;
};

// Base of the game's flows; every hook is empty. The manager never calls OnUpdate.
class Flow : public IFlow {
public:
    void OnInit() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnShutDown() override {}
    virtual void OnUpdate() {}
};

// A flow type known at run time: its identity, its name for messages and, for flow types, how to
// make one. `Of<T>()` describes any type; only types derived from IFlow get a factory.
struct FlowType {
    std::type_index type;
    std::string name;
    std::function<std::shared_ptr<IFlow>()> create;

    template <class T>
    static FlowType Of() {
        return Of<T>(std::string(TypeNameOf<T>()));
    }
    template <class T>
    static FlowType Of(std::string name) {
        FlowType t{typeid(T), std::move(name), {}};
        if constexpr (std::is_base_of_v<IFlow, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.create = [] { return std::make_shared<T>(); };
        return t;
    }
    bool IsFlow() const { return static_cast<bool>(create); }
};

// The manager that Visitor::Flow() holds. Managers are kept by shared_ptr so that a change of
// manager made from inside a flow hook leaves the running manager alive until its call returns.
class IFlowManager : public std::enable_shared_from_this<IFlowManager> {
public:
    virtual ~IFlowManager() = default;

    virtual IFlow* Current() const = 0;
    // The flow of `type` when registered; else a new one, registered (OnInit runs once).
    virtual IFlow* Register(const FlowType& type) = 0;
    // Registers `flow` under its runtime type unless one of that type is registered.
    virtual void Register(std::shared_ptr<IFlow> flow) = 0;
    virtual IFlow* Get(std::type_index type) const = 0;
    // Leaves the current flow (when there is one) and enters the flow of `type`, registering it first
    // when needed. A type that is no flow changes nothing.
    virtual void Change(const FlowType& type) = 0;
    virtual bool Contains(std::type_index type) const = 0;
    // Shuts the flow down and forgets it; the current flow stays as it is. False when not registered.
    virtual bool Remove(std::type_index type) = 0;
    // Shuts every flow down in registration order, then forgets them and the current flow.
    virtual void ShutDown() = 0;

    template <class T>
    T* Register() {
        return dynamic_cast<T*>(Register(FlowType::Of<T>()));
    }
    template <class T>
    T* Get() const {
        return dynamic_cast<T*>(Get(typeid(T)));
    }
    template <class T>
    void Change() {
        static_assert(std::is_base_of_v<IFlow, T>, "Change<T> needs a flow type");
        Change(FlowType::Of<T>());
    }
    template <class T>
    bool Contains() const {
        return Contains(typeid(T));
    }
    template <class T>
    bool Remove() {
        return Remove(typeid(T));
    }
};

class FlowManager : public IFlowManager {
public:
    IFlow* Current() const override { return _current.get(); }
    IFlow* Register(const FlowType& type) override;
    void Register(std::shared_ptr<IFlow> flow) override;
    IFlow* Get(std::type_index type) const override;
    void Change(const FlowType& type) override;
    bool Contains(std::type_index type) const override;
    bool Remove(std::type_index type) override;
    void ShutDown() override;

    using IFlowManager::Change;
    using IFlowManager::Contains;
    using IFlowManager::Get;
    using IFlowManager::Register;
    using IFlowManager::Remove;

private:
    using Entry = std::pair<std::type_index, std::shared_ptr<IFlow>>;
    std::shared_ptr<IFlow> Find(std::type_index type) const;
    void InternalRegister(std::type_index type, std::shared_ptr<IFlow> flow);

    // In registration order. The current flow is shared with the table so that a flow removed
    // while current (or shut down from inside one of its own hooks) stays valid until replaced.
    std::vector<Entry> _flows;
    std::shared_ptr<IFlow> _current;
};

}  // namespace kesh

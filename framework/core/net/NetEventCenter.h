#pragma once
// NetEventCenter: dispatch of transport notices and received frames by message id. An id holds
// handlers of one kind: plain ones (the id only) or typed ones over one record type (the id and
// the decoded record). Mixing kinds on an id throws NetEventCenterException.

#include <google/protobuf/message.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/RunState.h"
#include "framework/core/net/NetTypes.h"

namespace kesh {

using NetEventCallBack = Delegate<void(MessageId)>;
template <class T>
using NetRecordCallBack = Delegate<void(MessageId, const T&)>;

class NetEventCenterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NetEventCenter {
public:
    static void AddListener(MessageId id, NetEventCallBack handler) { Add(id, PlainKind(), std::any(std::move(handler))); }
    template <class T>
    static void AddListener(MessageId id, NetRecordCallBack<T> handler) {
        Add(id, TypedKind<T>(), std::any(std::move(handler)));
    }
    static void RemoveListener(MessageId id, const NetEventCallBack& handler) { Remove(id, PlainKind(), std::any(handler)); }
    template <class T>
    static void RemoveListener(MessageId id, const NetRecordCallBack<T>& handler) {
        Remove(id, TypedKind<T>(), std::any(handler));
    }

    static void Post(MessageId id);
    // Logs "委托类型错误:" when the id's handlers are of another kind.
    template <class T>
    static void Post(MessageId id, const T& record) {
        PostRecord(id, TypedKind<T>(), record);
    }
    // Dispatches a received frame; a body that does not decode is logged and delivered to no one.
    static void PostMessage(const KeshMsgPacket& packet);

    static void RemoveEvent(MessageId id);
    static void RemoveAllEvent();
    // Handlers registered for the id (0 when it has no list).
    static size_t ListenerCount(MessageId id);

private:
    // What a handler list holds: plain handlers, or handlers over one record type.
    struct Kind {
        const google::protobuf::Message* prototype = nullptr;  // null for plain handlers
        std::string typeName;
        std::function<bool(const std::any&, const std::any&)> equal;
        std::function<void(const std::any&, MessageId, const google::protobuf::Message*)> call;
        bool operator==(const Kind& o) const { return prototype == o.prototype && typeName == o.typeName; }
    };
    struct HandlerList {
        Kind kind;
        std::vector<std::any> handlers;
    };

    static Kind PlainKind();
    template <class T>
    static Kind TypedKind() {
        Kind kind;
        kind.prototype = &T::default_instance();
        kind.typeName = "NetEventCallBack<" + T::descriptor()->full_name() + ">";
        kind.equal = [](const std::any& a, const std::any& b) {
            return std::any_cast<const NetRecordCallBack<T>&>(a) == std::any_cast<const NetRecordCallBack<T>&>(b);
        };
        kind.call = [](const std::any& h, MessageId id, const google::protobuf::Message* record) {
            std::any_cast<const NetRecordCallBack<T>&>(h)(id, static_cast<const T&>(*record));
        };
        return kind;
    }

    static void Add(MessageId id, Kind kind, std::any handler);
    static void Remove(MessageId id, const Kind& kind, const std::any& handler);
    static void PostRecord(MessageId id, const Kind& kind, const google::protobuf::Message& record);
    static void Deliver(const HandlerList& list, MessageId id, const google::protobuf::Message* record);

    static std::unique_ptr<std::map<MessageId, std::shared_ptr<HandlerList>>>& eventHandles() { return Run().eventHandles; }

public:
    // One run's state, made fresh at every engine start.
    struct RunData {
        std::unique_ptr<std::map<MessageId, std::shared_ptr<HandlerList>>> eventHandles;
    };
    static RunData& Run() { return RunState::Get<RunData>(); }
};

}  // namespace kesh

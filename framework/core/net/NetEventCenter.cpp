/*
 * Keeps one handler list per message id and calls its handlers in the order they were added.
 * Handlers are stored type-erased, and the list's Kind carries the functions that compare and call
 * them, so the kind is checked before either is used. Adding and removing replace the whole list,
 * while posting holds a shared snapshot, so handlers may change registrations during a dispatch.
 */
#include "framework/core/net/NetEventCenter.h"

#include "engine/core/Debug.h"
#include "framework/core/net/ProtobufHelper.h"

namespace kesh {

// The prototype stays null, which is how the posting methods recognise plain handlers.
NetEventCenter::Kind NetEventCenter::PlainKind() {
    Kind kind;
    kind.typeName = "NetEventCallBack";
    kind.equal = [](const std::any& a, const std::any& b) {
        return std::any_cast<const NetEventCallBack&>(a) == std::any_cast<const NetEventCallBack&>(b);
    };
    kind.call = [](const std::any& h, MessageId id, const google::protobuf::Message*) { std::any_cast<const NetEventCallBack&>(h)(id); };
    return kind;
}

// The first handler fixes the kind for the id. Removing the last handler leaves an empty list with
// that kind, so another kind still throws until RemoveEvent or RemoveAllEvent drops the list.
void NetEventCenter::Add(MessageId id, Kind kind, std::any handler) {
    if (!eventHandles()) eventHandles() = std::make_unique<std::map<MessageId, std::shared_ptr<HandlerList>>>();
    auto& list = (*eventHandles())[id];
    if (!list)
        list = std::make_shared<HandlerList>(HandlerList{std::move(kind), {}});
    else if (!(list->kind == kind))
        throw NetEventCenterException("网络事件" + MessageIdName(id) + "已有" + list->kind.typeName + "类型的委托,不能添加" +
                                      kind.typeName);
    // Lists are swapped, never edited in place, so a post in progress keeps its snapshot.
    auto next = std::make_shared<HandlerList>(*list);
    next->handlers.push_back(std::move(handler));
    list = std::move(next);
}

void NetEventCenter::Remove(MessageId id, const Kind& kind, const std::any& handler) {
    if (!eventHandles()) return;
    auto found = eventHandles()->find(id);
    if (found == eventHandles()->end()) return;
    auto& list = found->second;
    if (!(list->kind == kind))
        throw NetEventCenterException("网络事件" + MessageIdName(id) + "已有" + list->kind.typeName + "类型的委托,不能移除" +
                                      kind.typeName);
    // Only the first equal handler goes: removing A from A, B, A leaves B, A. A handler that is
    // not found changes nothing, and posts already running still call the removed one from their
    // snapshot.
    auto next = std::make_shared<HandlerList>(*list);
    for (auto it = next->handlers.begin(); it != next->handlers.end(); ++it)
        if (kind.equal(*it, handler)) {
            next->handlers.erase(it);
            break;
        }
    list = std::move(next);
}

void NetEventCenter::Deliver(const HandlerList& list, MessageId id, const google::protobuf::Message* record) {
    for (const std::any& h : list.handlers) list.kind.call(h, id, record);
}

void NetEventCenter::Post(MessageId id) {
    if (!eventHandles()) return;
    auto found = eventHandles()->find(id);
    // Typed handlers need a record, and this overload has none to pass, so such an id is skipped
    // silently.
    if (found == eventHandles()->end() || found->second->kind.prototype) return;
    std::shared_ptr<HandlerList> snapshot = found->second;
    Deliver(*snapshot, id, nullptr);
}

void NetEventCenter::PostRecord(MessageId id, const Kind& kind, const google::protobuf::Message& record) {
    if (!eventHandles()) return;
    auto found = eventHandles()->find(id);
    // An empty list returns before the kind check, so a mismatch is logged only when handlers
    // would have missed the record.
    if (found == eventHandles()->end() || found->second->handlers.empty()) return;
    std::shared_ptr<HandlerList> snapshot = found->second;
    if (!(snapshot->kind == kind)) {
        Debug::LogError("委托类型错误:" + MessageIdName(id) + "==" + snapshot->kind.typeName);
        return;
    }
    Deliver(*snapshot, id, &record);
}

void NetEventCenter::PostMessage(const KeshMsgPacket& packet) {
    if (!eventHandles()) return;
    auto id = static_cast<MessageId>(packet.msgId);
    auto found = eventHandles()->find(id);
    if (found == eventHandles()->end() || found->second->handlers.empty()) return;
    std::shared_ptr<HandlerList> snapshot = found->second;
    // Plain handlers get just the id, and the body is not decoded for them.
    if (!snapshot->kind.prototype) {
        Deliver(*snapshot, id, nullptr);
        return;
    }
    // The prototype creates an empty record of the handlers' type to parse into. It is destroyed
    // when this method returns, so a handler must copy what it wants to keep.
    std::unique_ptr<google::protobuf::Message> record(snapshot->kind.prototype->New());
    std::string error = ProtobufHelper::Parse(packet.packetBytes, *record);
    if (!error.empty()) {
        ProtobufHelper::LogDecodeFailure(error, packet.packetBytes.size(), *record);
        return;
    }
    Deliver(*snapshot, id, record.get());
}

void NetEventCenter::RemoveEvent(MessageId id) {
    if (eventHandles()) eventHandles()->erase(id);
}

void NetEventCenter::RemoveAllEvent() {
    if (eventHandles()) eventHandles()->clear();
}

size_t NetEventCenter::ListenerCount(MessageId id) {
    if (!eventHandles()) return 0;
    auto found = eventHandles()->find(id);
    return found == eventHandles()->end() ? 0 : found->second->handlers.size();
}

}  // namespace kesh

/*
 * Keeps handler lists under event names and delivers posts that carry no value; the typed adding
 * and posting in the header's templates rest on the same lookups. Adding creates a name's entry on
 * demand, while posting and counting only search and get null when nothing is listed. A list's
 * signature is compared before it is cast to its typed form, and a mismatch with live handlers
 * ends in an EventCenterException.
 */
#include "framework/core/events/EventCenter.h"

namespace kesh {

namespace {
std::string Text(std::string_view s) { return std::string(s); }
}  // namespace

EventCenter::Entry& EventCenter::EntryFor(std::string_view name) {
    // The map is made on first use, so the other methods must accept a null one.
    if (!eventHandles) eventHandles = std::make_unique<Map>();
    auto it = eventHandles->find(name);
    // The owning string is built only for a new name; the lookup itself works on the view.
    if (it == eventHandles->end()) it = eventHandles->emplace(std::string(name), Entry{}).first;
    return it->second;
}

std::shared_ptr<const EventCenter::List> EventCenter::Find(std::string_view name) const {
    if (!eventHandles) return nullptr;
    auto it = eventHandles->find(name);
    if (it == eventHandles->end() || !it->second.list || !it->second.list->HasEntries()) return nullptr;
    return it->second.list;
}

void EventCenter::RemoveListener(std::string_view name, const AnyEventHandle& handler) {
    if (!eventHandles || !handler) return;
    auto it = eventHandles->find(name);
    if (it == eventHandles->end()) return;
    List* list = it->second.list.get();
    // An emptied list still has its old type, so leaving here keeps a late removal of another type
    // from throwing.
    if (!list || list->Count() == 0) return;
    if (list->Type() != handler.Type())
        throw EventCenterException("尝试移除不同类型的事件，事件名" + Text(name) + ",已存储的委托类型" + Text(list->TypeName()) +
                                   ",当前事件委托" + Text(handler.TypeName()));
    list->Remove(handler);
}

void EventCenter::PostEvent(std::string_view name) const {
    auto list = Find(name);
    if (!list) return;
    if (list->Type() == typeid(void())) {
        static_cast<const TypedList<>&>(*list).handlers.Invoke();
    } else if (list->Type() == typeid(void(EventObject))) {
        // General handlers are called with an empty std::any, so they must check has_value()
        // before casting.
        static_cast<const TypedList<EventObject>&>(*list).handlers.Invoke(EventObject());
    } else if (list->Count() > 0) {
        throw EventCenterException("事件" + Text(name) + "包含着不同类型的委托");
    }
}

void EventCenter::RemoveEvent(std::string_view name) {
    if (!eventHandles) return;
    auto it = eventHandles->find(name);
    // Erasing drops only the map's reference; a post under way holds its own from Find, so a
    // handler may remove the event being delivered.
    if (it != eventHandles->end()) eventHandles->erase(it);
}

void EventCenter::RemoveAllEvent() {
    if (eventHandles) eventHandles->clear();
}

// Stays true after RemoveListener has taken the last handler, since the entry remains;
// HandlerCount then gives 0.
bool EventCenter::HasName(std::string_view name) const { return eventHandles && eventHandles->find(name) != eventHandles->end(); }

int EventCenter::HandlerCount(std::string_view name) const {
    auto list = Find(name);
    return list ? static_cast<int>(list->Count()) : 0;
}

void EventCenter::ThrowAddMismatch(std::string_view stored, std::string_view offered) {
    throw EventCenterException("尝试添加两种不同类型的委托,委托1为" + Text(stored) + "，委托2为" + Text(offered));
}

void EventCenter::ThrowOneValueMismatch(std::string_view name, const List& stored) {
    throw EventCenterException("事件" + Text(name) + "包含着不同类型的委托" + Text(stored.TypeName()) + " " + stored.LastTargetText());
}

void EventCenter::ThrowManyValueMismatch(std::string_view name, const List& stored) {
    throw EventCenterException("事件" + Text(name) + "包含着不同类型的委托" + Text(stored.TypeName()));
}

}  // namespace kesh

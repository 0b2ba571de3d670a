/*
 * Opens event windows or looks up event views by name, passes scene events on to their targets,
 * and ends a window's animations. The two routines poll a caller's test once a frame, and because
 * the window can be destroyed during any of those frames, they check a Ptr to it before going on.
 */
#include "game/screens/KeshWindowEvent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/screens/GUIControl.h"

namespace kesh {

// The window is opened before its type is known, so a null result can still leave a window of
// another type open.
KeshWindowEvent* KeshWindowEvent::GetLoadWindow(std::string_view screenName) {
    GUIControl::OpenWindow(screenName);
    return dynamic_cast<KeshWindowEvent*>(GUIControl::GetWindow(screenName));
}

bool KeshWindowEvent::CheckWindowsStatus() const {
    for (const std::string& name : GUIControl::CurrentWindowList()) {
        auto* other = dynamic_cast<KeshWindowEvent*>(GUIControl::GetWindow(name));
        if (other && other != this && other->hasCameraEffect) return true;
    }
    return false;
}

// An empty `stillPlaying` means no waiting, and without a background the window closes in the same
// step. If the window goes away meanwhile, the routine ends without closing anything.
Routine KeshWindowEvent::AnimToFadeClose(std::function<bool()> stillPlaying) {
    Ptr<KeshWindowEvent> self(this);
    while (stillPlaying && stillPlaying()) {
        co_await NextFrame{};
        if (!self) co_return;
    }
    // The flag is shared with the fade's callback, which may run after this routine has ended; a
    // plain local would be gone by then.
    auto faded = std::make_shared<bool>(false);
    if (fade_Back)
        fade_Back->CloseFade([faded] { *faded = true; });
    else
        *faded = true;
    while (!*faded) {
        co_await NextFrame{};
        // A fade whose object went away never reports.
        if (!self || !self->fade_Back) break;
    }
    if (!self) co_return;
    // Cleared before CloseScreen, so whatever runs during the close already sees the page change
    // as over.
    changing = false;
    CloseScreen();
}

// The callback is dropped when the window goes away during the wait. That check also comes before
// the next poll, since `stillPlaying` may refer to the window.
Routine KeshWindowEvent::AnimOverCallBack(std::function<bool()> stillPlaying, std::function<void()> callBack) {
    Ptr<KeshWindowEvent> self(this);
    while (stillPlaying && stillPlaying()) {
        co_await NextFrame{};
        if (!self) co_return;
    }
    if (callBack) callBack();
}

// The qualified name reaches the base event code; an unqualified call would find this method again
// and recurse without end.
void KeshWindowEvent::EventOn(EventAbstract* events) { EventAbstract::EventOn(events); }

KeshViewEvent* KeshViewEvent::GetLoadWindow(std::string_view screenName) {
    return dynamic_cast<KeshViewEvent*>(GUIControl::GetView(screenName));
}

void KeshViewEvent::EventOn(EventAbstract* events) {
    if (!events || !events->gameObject()) return;
    // Held by Ptr: an event may destroy a later one.
    std::vector<Ptr<EventAbstract>> all;
    for (EventAbstract* e : events->gameObject()->GetComponentsInChildren<EventAbstract>()) all.emplace_back(e);
    for (const auto& e : all)
        if (e) e->EventOn();
}

}  // namespace kesh

KESH_TYPE(kesh::KeshWindowEvent) {
    using kesh::KeshWindowEvent;
    KESH_FIELDS(KeshWindowEvent, fade_Back, hasCameraEffect);
    t.Method("OpenWindowForm", &KeshWindowEvent::OpenWindowForm);
    t.Method("CloseWindowForm", &KeshWindowEvent::CloseWindowForm);
    t.MethodFn("EventOn", kesh::ArgKind::Object, [](KeshWindowEvent& w, const kesh::MethodArg& a) {
        if (const auto* o = std::get_if<kesh::Ptr<kesh::Object>>(&a)) w.EventOn(dynamic_cast<kesh::EventAbstract*>(o->get()));
    });
}
KESH_TYPE(kesh::KeshViewEvent) {
    // An argument that is not an object is ignored, and an object of another type casts to null,
    // which EventOn turns away.
    t.MethodFn("EventOn", kesh::ArgKind::Object, [](kesh::KeshViewEvent& v, const kesh::MethodArg& a) {
        if (const auto* o = std::get_if<kesh::Ptr<kesh::Object>>(&a)) v.EventOn(dynamic_cast<kesh::EventAbstract*>(o->get()));
    });
}

#pragma once
// EngineAccess: the one door to the engine's private internals (hierarchy links, lifecycle state,
// frame ticks, clears and the test seams of the services). Every engine class with internals names
// it a friend and keeps them private; the engine's own files, its tests and the program's host reach
// them through the forwarders below, so each use reads as EngineAccess::Name and can be found.
//
// A forwarder is a template, so this header needs no engine type: a static internal is called as
// EngineAccess::Tick<SceneManager>(), a member one as EngineAccess::Unlink(transform).

#include <type_traits>
#include <utility>

namespace kesh {

namespace engine_access {
// A raw or smart pointer: what a member forwarder takes as its object.
template <class P>
concept Target = std::is_pointer_v<std::remove_cvref_t<P>> || requires(P p) {
    p.operator->();
};
}  // namespace engine_access

// A forwarder pair per internal name: `T::Internal_Name(args)` and `self->Internal_Name(args)`
// (`self` a pointer or a smart pointer).
#define KESH_ENGINE_INTERNAL(Name)                           \
    template <class T, class... A>                           \
    static decltype(auto) Name(A&&... args) {                \
        return T::Internal_##Name(std::forward<A>(args)...); \
    }                                                        \
    template <class P, class... A>                           \
    requires engine_access::Target<P>                        \
    static decltype(auto) Name(P&& self, A&&... args) { return self->Internal_##Name(std::forward<A>(args)...); }

// A forwarder to a private field or a static seam: `self->field` or `T::Internal_Name()`.
#define KESH_ENGINE_FIELD(Name, field) \
    template <class P>                 \
    requires engine_access::Target<P>  \
    static auto& Name(P&& self) { return self->field; }
#define KESH_ENGINE_STATIC(Name)     \
    template <class T>               \
    static auto& Name() {            \
        return T::Internal_##Name(); \
    }

struct EngineAccess {
    // The object model: lifetimes, hierarchy links, activation and the lifecycle's own state.
    KESH_ENGINE_INTERNAL(Kill)
    KESH_ENGINE_INTERNAL(SetDestroyPending)
    KESH_ENGINE_INTERNAL(Handle)
    KESH_ENGINE_INTERNAL(Raw)
    KESH_ENGINE_INTERNAL(Free)
    KESH_ENGINE_INTERNAL(OnActiveChanged)
    KESH_ENGINE_INTERNAL(OnDestroy)
    KESH_ENGINE_INTERNAL(OnEnabledChanged)
    KESH_ENGINE_INTERNAL(Unlink)
    KESH_ENGINE_INTERNAL(MarkWorldDirty)
    KESH_ENGINE_INTERNAL(MarkRectDirty)
    KESH_ENGINE_INTERNAL(WorldRecomputes)
    KESH_ENGINE_INTERNAL(Removals)
    KESH_ENGINE_INTERNAL(SetActiveInHierarchy)
    KESH_ENGINE_INTERNAL(RefreshActive)
    KESH_ENGINE_INTERNAL(Attach)
    KESH_ENGINE_INTERNAL(RemoveComponent)
    KESH_ENGINE_INTERNAL(MarkInactiveQuiet)
    KESH_ENGINE_INTERNAL(SetActiveSelf)
    KESH_ENGINE_FIELD(Owner, owner)
    KESH_ENGINE_FIELD(OwnerCore, ownerCore)
    KESH_ENGINE_FIELD(TemplateFlag, core.isTemplate)
    KESH_ENGINE_FIELD(RootScene, rootScene)
    KESH_ENGINE_FIELD(ParentLink, parentTransform)
    KESH_ENGINE_FIELD(ChildLinks, children)
    KESH_ENGINE_FIELD(LocalPosition, localPos)
    KESH_ENGINE_FIELD(WorldDirtyFlag, worldDirty)
    KESH_ENGINE_FIELD(UnderRectState, underRect)
    KESH_ENGINE_FIELD(WorldCacheStamp, worldCacheStamp)
    KESH_ENGINE_FIELD(Life, life)

    // Frame ticks and clears of the engine's services.
    KESH_ENGINE_INTERNAL(Tick)
    KESH_ENGINE_INTERNAL(Update)
    KESH_ENGINE_INTERNAL(Busy)
    KESH_ENGINE_INTERNAL(Clear)
    KESH_ENGINE_INTERNAL(BeginFrame)
    KESH_ENGINE_INTERNAL(State)
    KESH_ENGINE_INTERNAL(CloseAll)
    KESH_ENGINE_INTERNAL(Reload)
    KESH_ENGINE_INTERNAL(Open)
    KESH_ENGINE_INTERNAL(Close)
    KESH_ENGINE_INTERNAL(IsOpen)
    KESH_ENGINE_INTERNAL(Count)
    KESH_ENGINE_INTERNAL(All)
    KESH_ENGINE_INTERNAL(RunSources)
    KESH_ENGINE_INTERNAL(SetVisible)
    KESH_ENGINE_INTERNAL(ChangedSinceRebuild)
    KESH_ENGINE_INTERNAL(SetProgress)
    KESH_ENGINE_INTERNAL(Complete)

    // The application's state, as the platform (or a test standing in for it) reports it.
    KESH_ENGINE_INTERNAL(SetSize)
    KESH_ENGINE_INTERNAL(SetResolution)
    KESH_ENGINE_INTERNAL(SetFocus)
    KESH_ENGINE_INTERNAL(SetPause)
    KESH_ENGINE_INTERNAL(RaiseLowMemory)
    KESH_ENGINE_STATIC(ReachabilityOverride)
    KESH_ENGINE_STATIC(BeforeRename)
    KESH_ENGINE_STATIC(MemoryFiles)

    // Audio: clip data shared with the mixer's voices.
    KESH_ENGINE_INTERNAL(Refresh)
    KESH_ENGINE_INTERNAL(Finished)
    KESH_ENGINE_INTERNAL(Retain)
    KESH_ENGINE_INTERNAL(Release)
    KESH_ENGINE_INTERNAL(Users)
    KESH_ENGINE_INTERNAL(UnloadPending)
    KESH_ENGINE_INTERNAL(SetData)
};

#undef KESH_ENGINE_INTERNAL
#undef KESH_ENGINE_FIELD
#undef KESH_ENGINE_STATIC

}  // namespace kesh

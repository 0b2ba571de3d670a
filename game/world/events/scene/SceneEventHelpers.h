#pragma once
// Helpers that the files of this folder share.

#include <string>

#include "game/world/events/EventAbstract.h"

namespace kesh::scene_event {

inline std::string OwnerName(const Component* c) { return c->gameObject() ? c->gameObject()->name : std::string(); }

inline bool Plays(skeleton::TrackEntry* entry, const std::string& name) {
    return entry && entry->animation && entry->animation->name == name;
}

}  // namespace kesh::scene_event

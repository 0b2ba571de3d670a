/*
 * Tracks object lifetimes in two ways: a shared handle that is nulled, and a slot whose generation
 * moves on. The constructor takes both, and the destructor nulls the handle before it frees the
 * slot. A life can end earlier, through Internal_Kill, while the memory stays.
 */
#include "engine/core/Object.h"
#include "engine/core/EndedLives.h"

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

namespace {
int nextInstanceId = 1;

// The life table's storage, never freed: objects in static storage die after everything else.
struct LifeSlots {
    std::vector<std::uint32_t> generations{1};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;
};
LifeSlots& Slots() {
    static auto* slots = new LifeSlots;
    return *slots;
}
}  // namespace

namespace {
std::uint64_t endedLives = 0;
}  // namespace

std::uint64_t EndedLives() { return endedLives; }

std::uint32_t* ObjectLives::generations = nullptr;
std::uint32_t ObjectLives::count = 0;

LifeId ObjectLives::Add() {
    LifeSlots& s = Slots();
    std::uint32_t index;
    if (!s.free.empty()) {
        // A reused slot keeps the generation End moved it to: after {5, 1} dies, the next owner
        // gets {5, 2}.
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(s.generations.size());
        s.generations.push_back(1);
        // Growing the vector may move its storage, and IsAlive reads through this pointer.
        generations = s.generations.data();
        count = static_cast<std::uint32_t>(s.generations.size());
    }
    return {index, s.generations[index]};
}

void ObjectLives::End(LifeId id) {
    // A second End for the same id stops here, so a killed object is counted once when its
    // destructor runs.
    if (id.index == 0 || id.index >= count || generations[id.index] != id.generation) return;
    ++endedLives;
    // Generation 0 is skipped so that no slot ever matches a default id's generation.
    if (++generations[id.index] == 0) generations[id.index] = 1;
}

// Call it once per id: the slot is pushed even if its life has already ended.
void ObjectLives::Free(LifeId id) {
    if (id.index == 0 || id.index >= count) return;
    End(id);
    Slots().free.push_back(id.index);
}

Object::Object() : handle(std::make_shared<ObjectHandle>()), life(ObjectLives::Add()), instanceId(nextInstanceId++) {
    handle->object = this;
}

Object::~Object() {
    handle->object = nullptr;
    ObjectLives::Free(life);
}

std::string ObjectText(const Object* object) {
    if (!object) return "null";
    std::string shown = object->name;
    // A component is shown under its game object's name, if it has one.
    if (auto* c = dynamic_cast<const Component*>(object); c && c->gameObject()) shown = c->gameObject()->name;
    return shown + " (" + object->GetType().name + ")";
}

}  // namespace kesh

KESH_TYPE(kesh::Object) {}

const kesh::TypeInfo& kesh::Object::GetType() const { return StaticType(); }

#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace kesh {

namespace {
int nextInstanceId = 1;
}

Object::Object() : handle(std::make_shared<ObjectHandle>()), instanceId(nextInstanceId++) {
    handle->object = this;
}

Object::~Object() { handle->object = nullptr; }

std::string ObjectText(const Object* object) {
    if (!object) return "null";
    std::string shown = object->name;
    if (auto* c = dynamic_cast<const Component*>(object); c && c->gameObject()) shown = c->gameObject()->name;
    return shown + " (" + object->GetType().name + ")";
}

}  // namespace kesh

KESH_TYPE(kesh::Object) {}

const kesh::TypeInfo& kesh::Object::GetType() const { return StaticType(); }

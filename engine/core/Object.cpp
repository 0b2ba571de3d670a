#include "engine/core/Object.h"

#include "engine/core/TypeRegistry.h"

namespace kesh {

namespace {
int nextInstanceId = 1;
}

Object::Object() : handle(std::make_shared<ObjectHandle>()), instanceId(nextInstanceId++) {
    handle->object = this;
}

Object::~Object() { handle->object = nullptr; }

}  // namespace kesh

KESH_TYPE(kesh::Object) {}

const kesh::TypeInfo& kesh::Object::GetType() const { return StaticType(); }

// Registration of the engine_physics library: its types, engine modules.
// A type defined with KESH_TYPE in the library is listed here; a test checks none is missing.

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionEvents2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"

namespace kesh {

// Defined beside the code they start.
namespace physics {
void RegisterPhysicsModule();
}

void RegisterEnginePhysicsTypes() {
    if (!TypeRegistry::Get().BeginLibrary("engine_physics")) return;
    RegisterType<kesh::PhysicsMaterial2D>();
    RegisterType<kesh::Collider2D>();
    RegisterType<kesh::BoxCollider2D>();
    RegisterType<kesh::CircleCollider2D>();
    RegisterType<kesh::PolygonCollider2D>();
    RegisterType<kesh::EdgeCollider2D>();
    RegisterType<kesh::CapsuleCollider2D>();
    RegisterType<kesh::CollisionEvents2D>();
    RegisterType<kesh::JointMotor2D>();
    RegisterType<kesh::JointAngleLimits2D>();
    RegisterType<kesh::Joint2D>();
    RegisterType<kesh::HingeJoint2D>();
    RegisterType<kesh::DistanceJoint2D>();
    RegisterType<kesh::SpringJoint2D>();
    RegisterType<kesh::TargetJoint2D>();
    RegisterType<kesh::FixedJoint2D>();
    RegisterType<kesh::SliderJoint2D>();
    RegisterType<kesh::RelativeJoint2D>();
    RegisterType<kesh::ContactFilter2D>();
    RegisterType<kesh::PhysicsSettings>();
    RegisterType<kesh::Collider>();
    RegisterType<kesh::BoxCollider>();
    RegisterType<kesh::SphereCollider>();
    RegisterType<kesh::Rigidbody2D>();
    physics::RegisterPhysicsModule();
}

}  // namespace kesh

/*
 * Registers the 3D physics components and their material by name, the abstract `Collider3D` among
 * them, whose fields the concrete shapes take up through `Base` in their own `Describe`.
 */
#include "host/register_types.h"

#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d.h"

namespace host {

void RegisterPhysics3DTypes(TypeRegistry& types) {
    types.Add<Body3D>("Body3D")
        .Add<BoxShape3D>("BoxShape3D")
        .Add<CapsuleShape3D>("CapsuleShape3D")
        .Add<CharacterController>("CharacterController")
        .Add<Collider3D>("Collider3D")
        .Add<FixedJoint>("FixedJoint")
        .Add<MeshShape3D>("MeshShape3D")
        .Add<PhysicsMaterial>("PhysicsMaterial")
        .Add<SphereShape3D>("SphereShape3D");
}

}  // namespace host

/*
 * Adds the navigation components to a type registry, each under its class name.
 */
#include "host/register_types.h"

#include "host/navigation/nav_mesh.h"

namespace host {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent>("NavMeshAgent").Add<NavMeshSurface>("NavMeshSurface");
}

}  // namespace host

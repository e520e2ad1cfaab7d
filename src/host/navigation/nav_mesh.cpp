#include "host/navigation/nav_mesh.h"

#include "host/pending.h"

namespace host {

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("layers", &NavMeshSurface::layers)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope);
}

void NavMeshSurface::OnEnable() { PW_PENDING; }
void NavMeshSurface::OnDisable() { PW_PENDING; }

std::optional<std::vector<Vec3>> NavMesh::CalculatePath(Vec3, Vec3) {
    PW_PENDING;
    return std::nullopt;
}
std::optional<Vec3> NavMesh::SamplePosition(Vec3, float) {
    PW_PENDING;
    return std::nullopt;
}
std::optional<Vec3> NavMesh::Raycast(Vec3, Vec3) {
    PW_PENDING;
    return std::nullopt;
}

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Operation("SetDestination", &NavMeshAgent::SetDestination)
        .Operation("ResetPath", &NavMeshAgent::ResetPath)
        .Operation("Warp", &NavMeshAgent::Warp);
}

bool NavMeshAgent::SetDestination(Vec3) {
    PW_PENDING;
    return false;
}
void NavMeshAgent::Warp(Vec3) { PW_PENDING; }
float NavMeshAgent::RemainingDistance() const {
    PW_PENDING;
    return 0;
}
void NavMeshAgent::OnFrame() { PW_PENDING; }

}  // namespace host

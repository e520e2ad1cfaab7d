/*
 * Tells a walker which node of a path comes next, measures the path, and rebuilds it from a
 * computed route. Everything works on the shared `nodes` list and on `pathType`, which decides how
 * a walker goes from one index to another; -1 as the next node means the path has ended.
 * `RecalculateToCenter` feeds its route through `SetMaxDistances` and then `BuildNavPath`, which
 * overwrites the nodes, commands and walking settings. `NodeCommand` hands the walker to an action
 * list when a node is reached, and may start that list.
 */
#include "characters/paths.h"
#include "host/objects/fields.h"

#include <cmath>
#include <limits>

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/action_parameter.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "core/enums.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "host/math/random.h"
#include "persistence/constant_id.h"

namespace PW {

void NodeCommand::Describe(host::Type<NodeCommand>& type) {
    type.About("What happens when a walker reaches one node of a path.");
    type.Structure();
    PW_FIELDS(type, cutscene, actionListAsset, parameterID, pausesCharacter);
    type.About("cutscene", "the list run when a walker reaches the node")
        .About("actionListAsset", "the list file run instead, with the source AssetFile")
        .About("parameterID", "the list's parameter that is given the walker; -1 for none")
        .About("pausesCharacter", "the walker waits at the node until the list ends");
}

// A scene list is given the walker's object itself, while a list file is given the number of its
// `ConstantID`. With `pausesCharacter` set only the parameter is filled in, and starting the list
// is left to the caller.
void NodeCommand::SetParameter(ActionListSource source, host::Object& gameObject) const {
    if (source == ActionListSource::InScene && cutscene) {
        const auto* parameters = cutscene->GetParameters();
        // The default `parameterID` of -1 fails this test, so the list still runs but no parameter
        // is touched.
        if (parameters && parameterID >= 0 && parameterID < static_cast<int>(parameters->size()))
            (*parameters)[parameterID]->SetValue(&gameObject);
        if (!pausesCharacter) cutscene->Interact();
    } else if (source == ActionListSource::AssetFile && actionListAsset) {
        const auto* parameters = actionListAsset->GetParameters();
        if (parameters && parameterID >= 0 && parameterID < static_cast<int>(parameters->size())) {
            // A walker without a `ConstantID` is passed as 0, with a warning, and the list is run
            // all the same.
            int walkerID = 0;
            if (const auto constantID = gameObject.GetComponent<ConstantID>()) {
                walkerID = constantID->constantID;
            } else {
                PWDebug::LogWarning(gameObject.Name() + " requires a ConstantID script component!", &gameObject);
            }
            (*parameters)[parameterID]->SetValue(walkerID);
        }
        if (!pausesCharacter) PWGame::RunActionListAsset(actionListAsset);
    }
}

void Paths::Describe(host::Type<Paths>& type) {
    type.About("Points in the scene for a character to walk along, once, in a loop or back and forth.");
    PW_FIELDS(type, nodes, nodeCommands, commandSource, pathType, pathSpeed, teleportToStart, affectY, nodePause);
    type.About("nodes", "the points, the first being the object's own position")
        .About("nodeCommands", "a list for each node, run when a walker reaches it; there may be fewer than nodes")
        .About("commandSource", "whether those lists are in the scene or list files")
        .About("pathType", "how it is walked: looping, back and forth, once, at random, or reversed")
        .About("pathSpeed", "whether walkers walk or run along it")
        .About("teleportToStart", "a loop jumps back to its first node")
        .About("affectY", "walkers follow the nodes' heights")
        .About("nodePause", "seconds that walkers wait at each node");
}

void Paths::OnWake() {
    nodePause = std::max(nodePause, 0.f);
    if (nodes.empty()) nodes.push_back(GetObject().Position());
}

// `prevNode` matters only to `PingPong`, which reads the direction of travel from it. A player
// steered along the path uses `_lockedPathType` to decide whether the ends join, because only
// `ReverseOnly` is looked up in `pathType` for it.
int Paths::GetNextNode(int currentNode, int prevNode, bool playerControlled, PW_PathType _lockedPathType) const {
    const int count = NodeCount();
    const int last = count - 1;
    if (count <= 1) return -1;

    if (playerControlled) {
        if (pathType == PW_PathType::ReverseOnly) {
            // Without a loop, node 0 yields 0 - 1 = -1, which is also the sign that the path has
            // ended.
            if (currentNode <= 0 && _lockedPathType == PW_PathType::Loop) return last;
            return currentNode - 1;
        }
        if (currentNode >= last) return _lockedPathType == PW_PathType::Loop ? 0 : -1;
        return currentNode + 1;
    }

    switch (pathType) {
        case PW_PathType::Loop: return currentNode >= last ? 0 : currentNode + 1;
        case PW_PathType::PingPong:
            // With four nodes, a walker at 2 that came from 3 goes to 1, at 0 it turns to 1, and
            // at 3 coming from 2 it turns back to 2.
            if (currentNode < prevNode) return currentNode == 0 ? 1 : currentNode - 1;
            return currentNode >= last ? currentNode - 1 : currentNode + 1;
        case PW_PathType::ForwardOnly: return currentNode >= last ? -1 : currentNode + 1;
        case PW_PathType::IsRandom: {
            // The early return for fewer than two nodes matters here: with a single node no
            // different index could be drawn and the loop would not end.
            int next = currentNode;
            while (next == currentNode) next = host::Random::Range(0, count);
            return next;
        }
        case PW_PathType::ReverseOnly: return currentNode - 1;
    }
    return -1;
}

bool Paths::WillStopAtNextNode(int currentNode) const {
    // Passing `currentNode - 1` as the previous node makes `PingPong` count as moving forward. The
    // last argument is not read, since the call is not for a player's control.
    return GetNextNode(currentNode, currentNode - 1, false, PW_PathType::ForwardOnly) == -1;
}

int Paths::GetNearestNode(host::Vec3 position) const {
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < NodeCount(); ++i) {
        const float distance = glm::distance(position, nodes[i]);
        // The strict comparison keeps the lower index on a tie. Without nodes the result is 0,
        // which `HasNode` then rejects.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    return nearest;
}

float Paths::GetLengthBetweenNodes(int a, int b) const {
    if (a > b) std::swap(a, b);
    // Indices outside the path are pulled in: with three nodes, -1 to 5 measures nodes 0 to 2,
    // which is two legs. The swap comes first so that each bound is clamped on its own side.
    a = std::max(a, 0);
    b = std::min(b, NodeCount() - 1);
    float length = 0;
    for (int i = a; i < b; ++i) length += glm::distance(nodes[i], nodes[i + 1]);
    return length;
}

void Paths::BuildNavPath(std::vector<host::Vec3> pointData) {
    // An empty route leaves the existing path and its settings untouched.
    if (pointData.empty()) return;
    pathType = PW_PathType::ForwardOnly;
    affectY = false;
    nodePause = 0;
    nodeCommands.clear();

    const host::Vec3 own = GetObject().Position();
    const host::Vec3 first = pointData.front();
    // The distance ignores depth in 2D and height in 3D, so a route that starts right above or
    // below the object still counts as starting there. Such a first point is dropped in favour of
    // the object's own position, which avoids a leg of almost no length.
    const float gap = SceneSettings::IsEngine2D()
                          ? glm::distance(host::Vec2(own), host::Vec2(first))
                          : glm::distance(host::Vec2(own.x, own.z), host::Vec2(first.x, first.z));
    nodes.clear();
    nodes.push_back(own);
    nodes.insert(nodes.end(), pointData.begin() + (gap < 0.001f ? 1 : 0), pointData.end());
}

void Paths::RecalculateToCenter(host::Vec3 startPosition, float maxNodeDistance) {
    if (SceneSettings::ActInScreenSpace()) startPosition = PWGame::GetScreenNavMesh(startPosition);

    // The route runs from the centre out, so that walking it in reverse leads to the centre.
    const host::Vec3 centre = GetObject().Position();
    std::vector<host::Vec3> points{centre, startPosition};
    if (const auto engine = NavigationManager::ActiveEngine()) {
        points = engine->GetPointsArray(centre, startPosition);
        // `BuildNavPath` puts the object's position in front again, but drops this equal point, so
        // the centre ends up in `nodes` once.
        points.insert(points.begin(), centre);
    }
    BuildNavPath(SetMaxDistances(std::move(points), maxNodeDistance));
    // This has to follow `BuildNavPath`, which sets `ForwardOnly`.
    pathType = PW_PathType::ReverseOnly;
}

std::vector<host::Vec3> Paths::SetMaxDistances(std::vector<host::Vec3> points, float maxNodeDistance) {
    if (maxNodeDistance <= 0 || points.size() < 2) return points;
    std::vector<host::Vec3> result{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const host::Vec3 from = points[i - 1];
        const host::Vec3 to = points[i];
        const float distance = glm::distance(from, to);
        // A leg of 10 with a maximum of 4 gets floor(2.5) = 2 extra points, at one and two thirds,
        // making pieces of about 3.33. A leg of exactly 8 also gets two, so each piece is shorter
        // than the maximum.
        const int extra = static_cast<int>(std::floor(distance / maxNodeDistance));
        for (int k = 1; k <= extra; ++k)
            result.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(extra + 1)));
        result.push_back(to);
    }
    return result;
}

}  // namespace PW

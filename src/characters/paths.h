#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class ActionListAsset;
class Cutscene;
enum class ActionListSource;

enum class PW_PathType { Loop, PingPong, ForwardOnly, IsRandom, ReverseOnly };
enum class PathSpeed { Walk, Run };

/// What happens when a walker reaches one node of a path.
struct NodeCommand {
    static void Describe(host::Type<NodeCommand>& type);

    host::Ref<Cutscene> cutscene;
    std::shared_ptr<ActionListAsset> actionListAsset;
    int parameterID = -1;  ///< The list's parameter that is given the walker.
    bool pausesCharacter = true;

    /// Also runs the list, unless the walker is to wait for it.
    void SetParameter(ActionListSource source, host::Object& gameObject) const;
};

/// Points in the world for a character to walk along.
class Paths : public host::Component {
public:
    static void Describe(host::Type<Paths>& type);

    std::vector<host::Vec3> nodes;          ///< The first is the object's own position.
    std::vector<NodeCommand> nodeCommands;  ///< By node; may be fewer.
    ActionListSource commandSource{};
    PW_PathType pathType = PW_PathType::ForwardOnly;
    PathSpeed pathSpeed = PathSpeed::Walk;
    bool teleportToStart = false;  ///< A loop jumps back to its first node.
    bool affectY = false;          ///< The walker follows the nodes' heights.
    float nodePause = 0;           ///< Seconds.

    int NodeCount() const { return static_cast<int>(nodes.size()); }
    bool HasNode(int index) const { return index >= 0 && index < NodeCount(); }
    /// The last node, or the object's position without any.
    host::Vec3 Destination() const { return nodes.empty() ? GetObject().Position() : nodes.back(); }

    /// -1 when the path ends.
    int GetNextNode(int currentNode, int prevNode, bool playerControlled,
                    PW_PathType lockedPathType = PW_PathType::ForwardOnly) const;
    bool WillStopAtNextNode(int currentNode) const;
    int GetNearestNode(host::Vec3 position) const;
    float GetLengthToNode(int n) const { return GetLengthBetweenNodes(0, n); }
    float GetLengthBetweenNodes(int a, int b) const;
    float GetTotalLength() const { return GetLengthToNode(NodeCount() - 1); }

    /// Makes this a one-way path from the object through the points.
    void BuildNavPath(std::vector<host::Vec3> pointData);
    /// Makes this a path that is walked in reverse, from `startPosition` to the object.
    void RecalculateToCenter(host::Vec3 startPosition, float maxNodeDistance = -1);
    static std::vector<host::Vec3> SetMaxDistances(std::vector<host::Vec3> points, float maxNodeDistance);

protected:
    void OnWake() override;
};

}  // namespace PW

// The actions that walk a character along a path or to a point.
#include <cmath>

#include "characters/actions/character_action.h"
#include "characters/char.h"
#include "characters/marker.h"
#include "characters/navigation_manager.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/math/random.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "interaction/player_interaction.h"

namespace PW {

namespace {

// Run and Skip both branch on this. Only MoveOnNewPath needs the action's own path. The other two
// act on whatever the character is already doing or did last.
enum class MovePathMethod { MoveOnNewPath, StopMoving, ResumeLastSetPath };
enum class OnReachTimeLimit { TeleportToDestination, StopMoving };

// The cast gives null for a character that is not an NPC, so callers can pass the player or any
// other Char and nothing happens.
void StopFollowingIfNPC(Char& character) {
    if (auto* npc = dynamic_cast<NPC*>(&character)) npc->StopFollowing();
}

/// Faces along the leg between two points, if they differ.
void FaceAlong(Char& character, host::Vec3 from, host::Vec3 to) {
    // Two equal points give a zero vector, which has no direction to look in, so the present
    // facing is kept.
    if (host::Approximately(to, from)) return;
    character.SetLookDirection(Char::LookDirectionAlong(to - from), true);
}

/// Ends a walk that a skip puts on its mark. An ended path alone leaves the walker slowing down from
/// its speed, which would carry it on past the mark.
void EndWalkOnMark(Char& character) {
    character.EndPath();
    character.Halt();
}

// Move along path

class ActionCharMove : public CharacterAction {
public:
    ActionCharMove()
        : CharacterAction("Move along path",
                          "Moves the Character along a pre-determined path. Will adhere to the speed setting selected "
                          "in the relevant Paths object. Can also be used to stop a character from moving, or resume "
                          "moving along a path if it was previously stopped.") {}

    // About takes field names as plain strings, which the compiler does not check against the
    // members. Renaming a field means changing its text here too.
    static void Describe(host::Type<ActionCharMove>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), movePathMethod, movePath, movePathID, movePathParameterID, charToMove,
                  doTeleport, startRandom, stopInstantly);
        type.About("movePathMethod", "move along movePath, stop, or go on along the last path set")
            .About("movePath", "the path to follow; not one that belongs to a character")
            .About("movePathID", "the path, by its constant id, when no parameter gives it; 0 for none")
            .About("movePathParameterID", "the list's parameter that gives the path; -1 for none")
            .About("charToMove", "the character that moves, when not the player")
            .About("doTeleport", "it first puts the character at the path's start, or at its random start node")
            .About("startRandom", "on an IsRandom path of two or more nodes, it starts from a random node")
            .About("stopInstantly", "with StopMoving, it halts at once rather than slowing to a stop");
    }

    MovePathMethod movePathMethod = MovePathMethod::MoveOnNewPath;
    host::Ref<Paths> movePath;
    int movePathID = 0;
    int movePathParameterID = -1;
    host::Ref<Char> charToMove;
    bool doTeleport = false;
    bool startRandom = false;
    bool stopInstantly = false;

    void AssignValues(const ActionParameters* parameters) override {
        AssignCharacter(parameters, charToMove);
        // Run and Skip read this resolved path, not movePath, so the values must be assigned
        // before either is called.
        runtimePath = AssignFile(parameters, movePathParameterID, movePathID, movePath);
    }

    float Run() override {
        // This test comes before the method is looked at, so a path on a character's object ends
        // the action even when it is set to stop or resume.
        if (runtimePath && runtimePath->GetComponent<Char>()) {
            LogWarning("Can't follow a Path attached to a Character!");
            return Finish();
        }
        if (!runtimeChar) return Finish();
        // Later calls only poll. The action waits while the character is still on this very path,
        // and finishes once the character has no path or has been given another.
        if (isRunning) return runtimeChar->GetPath().Get() == runtimePath.Get() && runtimePath ? Wait() : Finish();

        // Following is ended before all three methods, so that it does not compete with the
        // movement, or the stop, ordered here.
        StopFollowingIfNPC(*runtimeChar);
        switch (movePathMethod) {
            case MovePathMethod::ResumeLastSetPath: runtimeChar->ResumeLastPath(); return Finish();
            case MovePathMethod::StopMoving: StopMoving(); return Finish();
            case MovePathMethod::MoveOnNewPath: break;
        }
        if (!runtimePath) return Finish();
        const int startNode = PrepareStart();
        // Only these two path types come to an end by themselves, which is what the polling above
        // waits for.
        const bool linear =
            runtimePath->pathType == PW_PathType::ForwardOnly || runtimePath->pathType == PW_PathType::ReverseOnly;
        // A local copy is lowered instead of willWait, so the action's setting survives. A looping
        // path with willWait on still starts, but the action finishes at once.
        bool wait = willWait;
        if (wait && !linear) {
            LogWarning(
                "Cannot pause while character moves along a linear path, as this will create an indefinite cutscene.");
            wait = false;
        }
        SetPathFrom(startNode);
        return wait ? Wait() : Finish();
    }

    void Skip() override {
        if (!runtimeChar) return;
        runtimeChar->EndPath();
        StopFollowingIfNPC(*runtimeChar);
        if (movePathMethod == MovePathMethod::StopMoving) {
            StopMoving();
            return;
        }
        Paths* path = runtimePath;
        // The old path was ended above, so it has to be resumed before GetPath can tell which path
        // to bring to its end.
        if (movePathMethod == MovePathMethod::ResumeLastSetPath) {
            runtimeChar->ResumeLastPath();
            path = runtimeChar->GetPath();
        }
        // The branches below read nodes.back() and nodes[0], which need at least one node.
        if (!path || path->NodeCount() == 0) return;
        const auto& nodes = path->nodes;
        if (path->pathType == PW_PathType::ForwardOnly) {
            EndWalkOnMark(*runtimeChar);
            runtimeChar->Teleport(nodes.back());
            // A path of one node has no last leg: the facing stays.
            if (nodes.size() >= 2) FaceAlong(*runtimeChar, nodes[nodes.size() - 2], nodes.back());
        } else if (path->pathType == PW_PathType::ReverseOnly) {
            EndWalkOnMark(*runtimeChar);
            // A reversed walk finishes at the start of the path, taken from the path object's own
            // position. The facing follows the last leg walked, from nodes[1] to nodes[0].
            runtimeChar->Teleport(path->GetObject().Position());
            if (nodes.size() >= 2) FaceAlong(*runtimeChar, nodes[1], nodes[0]);
        } else {
            // Other path types have no end to jump to, so a skip starts them instead. With a
            // random start, the node is drawn afresh here and may differ from one drawn by Run.
            const int startNode = movePathMethod == MovePathMethod::MoveOnNewPath ? PrepareStart() : 0;
            // Only an NPC that is not the player is sent along the path. On a new path, a player
            // character gets no more than the teleport PrepareStart may have made.
            if (dynamic_cast<NPC*>(runtimeChar.Get()) && !runtimeChar->IsPlayer()) SetPathFrom(startNode);
        }
    }

private:
    void StopMoving() {
        // The player may also be walking to a hotspot to interact with it. That errand is
        // cancelled as well, if there is a player interaction object.
        if (runtimeChar->IsPlayer()) {
            if (const auto interaction = KickStarter::playerInteraction()) interaction->StopMovingToHotspot();
        }
        if (stopInstantly) {
            runtimeChar->Halt();
        } else {
            runtimeChar->EndPath();
        }
    }

    /// The node to start from, and the teleport there that the action may ask for.
    int PrepareStart() {
        // The value -1 means no particular node was chosen, and SetPathFrom then leaves the start
        // to the path itself.
        int node = -1;
        if (runtimePath->pathType == PW_PathType::IsRandom && startRandom && runtimePath->NodeCount() > 1)
            node = host::Random::Range(0, runtimePath->NodeCount());
        if (!doTeleport) return node;
        const auto& nodes = runtimePath->nodes;
        // A random start keeps the character's facing. The two fixed starts below turn it along
        // the first leg.
        if (node >= 0) {
            runtimeChar->Teleport(nodes[node]);
        } else if (runtimePath->pathType == PW_PathType::ReverseOnly) {
            // A reversed path begins at its last node. With nodes A, B, C the character is put at
            // C and faces from C towards B.
            runtimeChar->Teleport(nodes.back());
            if (nodes.size() >= 2) FaceAlong(*runtimeChar, nodes[nodes.size() - 1], nodes[nodes.size() - 2]);
        } else {
            runtimeChar->Teleport(runtimePath->GetObject().Position());
            if (nodes.size() >= 2) FaceAlong(*runtimeChar, nodes[0], nodes[1]);
        }
        return node;
    }

    void SetPathFrom(int startNode) {
        // Node 0 counts as an explicit choice and takes the first branch; only a negative number
        // means none was made.
        if (startNode >= 0) {
            runtimeChar->SetPath(runtimePath, startNode, 0);
        } else {
            runtimeChar->SetPath(runtimePath);
        }
    }

    host::Ref<Paths> runtimePath;
};

// Move to point

class ActionCharPathFind : public CharacterAction {
public:
    ActionCharPathFind()
        : CharacterAction("Move to point",
                          "Moves a character to a given Marker object. By default, the character will attempt to "
                          "pathfind their way to the marker, but can optionally just move in a straight line.") {}

    static void Describe(host::Type<ActionCharPathFind>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), marker, markerID, markerParameterID, charToMove, speed, pathFind,
                  doTimeLimit, maxTime, onReachTimeLimit, faceAfter);
        type.About("marker", "the marker to move to; the character faces its way with faceAfter")
            .About("markerID", "the marker, by its constant id, when no parameter gives it; 0 for none")
            .About("markerParameterID", "the list's parameter that gives the marker; -1 for none")
            .About("charToMove", "the character that moves, when not the player")
            .About("speed", "whether it walks or runs there")
            .About("pathFind", "it finds a way round obstacles on the walkable area, not a straight line")
            .About("doTimeLimit", "it gives up after maxTime, as onReachTimeLimit says")
            .About("maxTime", "seconds it may take, with doTimeLimit")
            .About("onReachTimeLimit", "when the time runs out: put it at the marker, or stop where it is")
            .About("faceAfter", "on arrival it turns the way the marker faces");
    }

    host::Ref<Marker> marker;
    int markerID = 0;
    int markerParameterID = -1;
    host::Ref<Char> charToMove;
    PathSpeed speed = PathSpeed::Walk;
    bool pathFind = true;
    bool doTimeLimit = false;
    float maxTime = 10;
    OnReachTimeLimit onReachTimeLimit = OnReachTimeLimit::TeleportToDestination;
    bool faceAfter = false;

    void AssignValues(const ActionParameters* parameters) override {
        AssignCharacter(parameters, charToMove);
        runtimeMarker = AssignFile(parameters, markerParameterID, markerID, marker);
    }

    float Run() override {
        // Without a character or a marker there is nothing to walk or to reach, so the action ends
        // without a warning.
        if (!runtimeChar || !runtimeMarker) return Finish();
        if (!isRunning) return Begin();

        // Having a path means the walk is still under way. Once the path is gone, for whatever
        // reason, the walk counts as over and the facing step follows.
        if (runtimeChar->GetPath()) {
            if (doTimeLimit) {
                // Time is taken off once per call. With maxTime 10 and calls 0.02 seconds apart,
                // the limit is reached after about 500 calls.
                timeLeft -= host::Time::Delta();
                if (timeLeft <= 0) {
                    if (onReachTimeLimit == OnReachTimeLimit::TeleportToDestination) {
                        // Skip already puts the character at the destination and applies
                        // faceAfter, so running out of time gives the same result as skipping.
                        Skip();
                    } else {
                        // Here the action finishes directly, so the turn for faceAfter is not
                        // made.
                        runtimeChar->EndPath();
                    }
                    return Finish();
                }
            }
            return Wait();
        }
        if (faceAfter) {
            // The turn takes at least two calls: the first starts it and waits, and later ones
            // wait until IsTurning is false. The flag keeps the turn from being started again on
            // each call.
            if (!facing) {
                facing = true;
                runtimeChar->SetLookDirection(FacingOfMarker(), false);
                return Wait();
            }
            if (runtimeChar->IsTurning()) return Wait();
        }
        return Finish();
    }

    void Skip() override {
        if (!runtimeChar || !runtimeMarker) return;
        EndWalkOnMark(*runtimeChar);
        StopFollowingIfNPC(*runtimeChar);
        const host::Vec3 target = Target();
        // The route starts from where the character stands, so it must be worked out before the
        // teleport. Its last leg then gives the direction the character would have arrived from.
        const std::vector<host::Vec3> route = Route(target);
        if (route.empty()) {
            // With no route, the walk ends where it was meant to.
            runtimeChar->Teleport(target);
        } else {
            runtimeChar->Teleport(route.back());
            const host::Vec3 before = route.size() >= 2 ? route[route.size() - 2] : runtimeChar->GetObject().Position();
            FaceAlong(*runtimeChar, before, route.back());
        }
        // This comes last because it replaces the facing set along the route. The true makes it
        // immediate, whereas Run lets the character turn gradually.
        if (faceAfter) runtimeChar->SetLookDirection(FacingOfMarker(), true);
    }

private:
    float Begin() {
        isRunning = true;
        // Cleared at each start, so that an action run a second time turns the character again.
        facing = false;
        const auto ownPath = runtimeChar->GetOwnPath();
        if (!ownPath) {
            LogWarning("Cannot move a character with no Paths component");
            return Finish();
        }
        StopFollowingIfNPC(*runtimeChar);
        // These settings are written to the character's own Paths component and are not put back
        // when the walk ends.
        ownPath->pathType = PW_PathType::ForwardOnly;
        ownPath->pathSpeed = speed;
        ownPath->affectY = true;

        const host::Vec3 target = Target();
        // A character already close enough gets no new walk. Run is entered again to go on to its
        // later steps, such as the turn. isRunning must be true by then, or Run would call Begin
        // again without end.
        if (glm::distance(runtimeChar->GetObject().Position(), target) <= Char::DestinationThreshold()) {
            isRunning = true;
            return Run();
        }
        runtimeChar->MoveAlongPoints(Route(target), speed == PathSpeed::Run, pathFind);
        // The countdown is refilled for each walk, so time used up by an earlier run does not
        // count.
        if (doTimeLimit) timeLeft = maxTime;
        return willWait ? Wait() : Finish();
    }

    host::Vec3 Target() const {
        host::Vec3 target = runtimeMarker->Position();
        // When the scene acts in screen space, the marker's position is converted first. Begin and
        // Skip both go through here, so walking and skipping aim at the same point.
        if (SceneSettings::ActInScreenSpace()) target = PWGame::GetScreenNavMesh(target);
        return target;
    }

    std::vector<host::Vec3> Route(host::Vec3 target) const {
        // Without pathfinding, or with no navigation manager, the route is the target alone: one
        // straight leg. An empty route can therefore come only from RouteTo.
        if (pathFind && KickStarter::navigationManager()) return runtimeChar->RouteTo(target);
        return {target};
    }

    host::Vec3 FacingOfMarker() const {
        // In a 2D engine scene the marker's z becomes y and the depth is dropped: a forward of (0,
        // 0, 1) is passed on as (0, 1, 0).
        return Char::LookDirectionAlong(SceneSettings::IsEngine2D() ? host::Vec3(runtimeMarker->ForwardDirection().x,
                                                                                 runtimeMarker->ForwardDirection().z, 0)
                                                                    : runtimeMarker->ForwardDirection());
    }

    host::Ref<Marker> runtimeMarker;
    // Seconds left, set and read only when doTimeLimit is on.
    float timeLeft = 0;
    bool facing = false;
};

}  // namespace

// The action classes are in an unnamed namespace, so code elsewhere cannot name them and reaches
// them through this registration. A new action in this group needs its own line here.
void RegisterMovementActions(host::TypeRegistry& types) {
    types.Add<ActionCharMove>("ActionCharMove");
    types.Add<ActionCharPathFind>("ActionCharPathFind");
}

}  // namespace PW

/*
 * Moves a camera by an animation clip in one of two modes. Either PlayClip starts the clip and it
 * runs by itself, or each update poses the clip at the fraction of the path that the target has
 * covered. That fraction comes from the nearest point on the path, found segment by segment, over
 * the length measured in OnStart.
 */
#include "cameras/game_camera_animated.h"

#include "characters/paths.h"
#include "core/pw_game.h"
#include "host/animation/clip_player.h"
#include "host/objects/fields.h"

namespace PW {

void GameCameraAnimated::Describe(host::Type<GameCameraAnimated>& type) {
    type.About("A camera pose moved by a clip, played or kept in step with the target along a path.");
    PW_FIELDS(type.Base<CursorInfluenceCamera>(), clip, loopClip, playOnStart, animatedCameraType, pathToFollow)
        .Operation("PlayClip", &GameCameraAnimated::PlayClip);
    type.About("clip", "the clip that moves it")
        .About("loopClip", "the clip loops")
        .About("playOnStart", "the clip plays when the scene starts")
        .About("animatedCameraType",
               "whether the clip plays while it is active, or keeps step with the target along pathToFollow")
        .About("pathToFollow", "the path whose progress the clip keeps step with");
}

void GameCameraAnimated::OnStart() {
    _Camera::OnStart();
    ResetTarget();
    // Measured once, so a path assigned or reshaped later does not match this length.
    if (pathToFollow) pathLength = pathToFollow->GetTotalLength();
    if (playOnStart) PlayClip();
}

host::Ref<host::ClipPlayer> GameCameraAnimated::Animation() const { return GetComponent<host::ClipPlayer>(); }

void GameCameraAnimated::PlayClip() {
    if (animatedCameraType != AnimatedCameraType::PlayWhenActive) return;
    PWGame::PlayAnimClip(Animation(), 0, clip, host::AnimationBlendMode::Blend,
                         loopClip ? host::WrapMode::Loop : host::WrapMode::Once);
}

bool GameCameraAnimated::IsPlaying() const { return clip && Animation() && Animation()->IsPlaying(clip->name); }

void GameCameraAnimated::MoveCamera() {
    if (animatedCameraType != AnimatedCameraType::SyncWithTargetMovement || !pathToFollow || !target) return;
    // Progress serves as the clip's normalised time, and ClampForever holds the last pose at the
    // end of the path.
    PWGame::PlayAnimClipFrame(Animation(), 0, clip, host::AnimationBlendMode::Blend, host::WrapMode::ClampForever, 0,
                              nullptr, GetProgress());
}

float GameCameraAnimated::GetProgress() const {
    if (!pathToFollow || !target || pathLength <= 0) return 0;

    // The search stops where the path first turns away, so a later stretch that passes nearer is not taken.
    const auto& nodes = pathToFollow->nodes;
    std::optional<host::Vec3> nearest;
    int segment = 0;
    for (int node = 0; node + 1 < pathToFollow->NodeCount(); ++node) {
        const host::Vec3 point = GetNearestPointOnSegment(nodes[node], nodes[node + 1]);
        // Neighbouring segments can share their nearest point at a common node. An equal point
        // therefore does not end the search, although it is no nearer.
        if (nearest && !host::Approximately(point, *nearest) &&
            glm::distance(target->Position(), point) >= glm::distance(target->Position(), *nearest)) {
            break;
        }
        nearest = point;
        segment = node;
    }
    // A path of fewer than two nodes has no segment to search.
    if (!nearest) return 0;
    // With 4 units before the segment, 3 along it and a path of 10, the progress is 0.7.
    return (pathToFollow->GetLengthToNode(segment) + glm::distance(nodes[segment], *nearest)) / pathLength;
}

host::Vec3 GameCameraAnimated::GetNearestPointOnSegment(host::Vec3 a, host::Vec3 b) const {
    // Height is left out of the projection but interpolated in the result: from (0,0,0) to
    // (10,5,0), a target at (4,9,0) gives 40 / 100 and so the point (4,2,0). A vertical segment
    // has no horizontal length to divide by and yields its start.
    const host::Vec3 along = (b - a) * host::Vec3(1, 0, 1);
    if (host::SqrLength(along) == 0) return a;
    return host::Lerp(a, b, glm::dot(target->Position() - a, along) / host::SqrLength(along));
}

}  // namespace PW

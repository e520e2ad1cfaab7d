#pragma once

#include <string>

#include "characters/paths.h"
#include "core/enums.h"
#include "host/timeline/timeline.h"

namespace PW {

/// A stretch of a timeline in which a character's head turns to an object.
class HeadTurnShot : public host::TimelineClip {
public:
    static void Describe(host::Type<HeadTurnShot>& type);

    std::string headTurnTarget;  ///< The name of one of the director's references.
    host::Vec3 localSpaceOffset{0};

    std::unique_ptr<host::ClipBehaviour> CreateBehaviour(host::Director& director,
                                                         const host::TimelineTrack& track) override;
};

/// Turns the bound character's head, blending where its shots overlap.
class HeadTurnTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<HeadTurnTrack>& type);
    std::unique_ptr<host::TrackMixer> CreateMixer(host::Director& director) override;
};

/// A stretch of a timeline in which a sprite character walks, runs or stands as it is moved.
class CharacterAnimation2DShot : public host::TimelineClip {
public:
    static void Describe(host::Type<CharacterAnimation2DShot>& type);

    bool forceDirection = false;
    CharDirection charDirection = CharDirection::Down;
    bool turnInstantly = false;
    PathSpeed moveSpeed = PathSpeed::Walk;

    std::unique_ptr<host::ClipBehaviour> CreateBehaviour(host::Director& director,
                                                         const host::TimelineTrack& track) override;
};

/// Animates the bound sprite character by how the timeline moves it.
class CharacterAnimation2DTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<CharacterAnimation2DTrack>& type);
};

}  // namespace PW

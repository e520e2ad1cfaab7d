/*
 * Lets a timeline turn a character's head and animate a sprite character while the timeline moves
 * it. The clips hold the settings and create the behaviours that the director runs, and both kinds
 * find their character through the object bound to the track. Head turns go through a mixer, which
 * combines overlapping clips into one override on the character, while each 2D animation clip acts
 * for itself and compares positions from frame to frame. Both hand control back to the character
 * when they stop or pause.
 */
#include "characters/character_tracks.h"

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/timeline/director.h"

namespace PW {

namespace {

// The result is null for an unbound track and for an object without a character, so both cases end
// in the same test by the callers.
host::Ref<Char> CharacterOf(host::Object* binding) { return binding ? binding->GetComponent<Char>() : nullptr; }

class HeadTurnPlayableBehaviour : public host::ClipBehaviour {
public:
    host::Ref<host::Object> headTurnTarget;
    host::Vec3 headTurnOffset{0};

    // A clip whose target is null is passed over by the mixer, as if it were not there.
    bool IsValid() const { return headTurnTarget != nullptr; }
};

class HeadTurnMixer : public host::TrackMixer {
public:
    void ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* binding) override {
        character = CharacterOf(binding);
        if (!character) return;
        const host::ClipInput* first = nullptr;
        const host::ClipInput* second = nullptr;
        for (const auto& input : inputs) {
            const auto* behaviour = input.Behaviour<HeadTurnPlayableBehaviour>();
            // Clips with next to no weight are left out, so one that has faded away does not take
            // one of the two places below.
            if (!behaviour || !behaviour->IsValid() || input.weight <= 0.0001f || !input.isPlaying) continue;
            if (!first) {
                first = &input;
            } else if (!second) {
                // Only the first two usable clips count; a third one that overlaps is ignored.
                second = &input;
            }
        }
        if (!first) {
            // In a gap between clips the track is still being processed, so the override has to be
            // released here and not only in OnStop.
            character->ReleaseTimelineHeadTurnOverride();
            return;
        }
        const auto* earlier = first->Behaviour<HeadTurnPlayableBehaviour>();
        const host::ClipInput* later = second ? second : first;
        const auto* laterBehaviour = later->Behaviour<HeadTurnPlayableBehaviour>();
        host::Vec3 offset = laterBehaviour->headTurnOffset;
        // Two clips blend their offsets by weight: x offsets of 1 and 2 at weights 0.3 and 0.7
        // give 0.3 + 1.4 = 1.7. The target itself is not blended but taken from the second clip,
        // as is the weight passed on. A single clip passes its offset unscaled, and its weight
        // alone expresses the fade.
        if (second) offset = earlier->headTurnOffset * first->weight + laterBehaviour->headTurnOffset * second->weight;
        character->SetTimelineHeadTurnOverride(laterBehaviour->headTurnTarget, offset, later->weight);
    }

    void OnStop() override {
        if (character) character->ReleaseTimelineHeadTurnOverride();
    }

private:
    // Kept from the last processed frame because OnStop is given no binding.
    host::Ref<Char> character;
};

class CharacterAnimation2DBehaviour : public host::ClipBehaviour {
public:
    explicit CharacterAnimation2DBehaviour(const CharacterAnimation2DShot& shot) : activeShot(shot) {}

    void ProcessFrame(const host::ClipInput& /*input*/, host::Object* binding) override {
        character = CharacterOf(binding);
        if (!character) return;
        // GetAnimEngine creates the engine if there is none yet, so the warning below appears only
        // when that fails.
        const auto engine = character->GetAnimEngine();
        if (!engine) {
            PWDebug::LogWarning("The 2D character animation track requires that " + character->GetObject().Name() +
                                "'s has an animation engine.");
            return;
        }
        // Walking, running and facing are left alone for other kinds of engine, and the warning
        // repeats for every frame processed.
        if (!engine->isSpriteBased) {
            PWDebug::LogWarning("The 2D character animation track requires that " + character->GetObject().Name() +
                                "'s animation is sprite-based.");
            return;
        }
        // A forced direction is applied even while the character stands still and on the first
        // frame.
        if (activeShot.forceDirection)
            character->SetLookDirection(PWGame::GetCharLookVector(activeShot.charDirection, character),
                                        activeShot.turnInstantly);

        const host::Vec3 position = character->GetObject().Position();
        // The first frame has nothing to compare with, so it only records the position. Choosing
        // an animation starts with the second.
        if (hasLastPosition) {
            const float delta = host::Time::Delta();
            const host::Vec3 moved = (position - lastFramePosition) * (delta > 0 ? delta * 1000 : 0.f);
            if (host::SqrLength(moved) < 1e-10f) {
                // The override is released while the character stands, so the standing animation
                // can be talking as well as idle.
                character->ReleaseAnimationShotOverride(activeShot);
                character->PlayStandingAnimation();
            } else {
                // The override is set again on each moving frame, since a pause in the movement
                // will have released it.
                character->SetAnimationShotOverride(activeShot);
                character->isRunning = activeShot.moveSpeed == PathSpeed::Run;
                if (activeShot.moveSpeed == PathSpeed::Run) {
                    engine->PlayRun();
                } else {
                    engine->PlayWalk();
                }
                // Without a forced direction the character faces the way it has moved since the
                // last frame.
                if (!activeShot.forceDirection)
                    character->SetLookDirection(Char::LookDirectionAlong(position - lastFramePosition),
                                                activeShot.turnInstantly);
            }
        }
        lastFramePosition = position;
        hasLastPosition = true;
    }

    void OnPause(host::Object* /*binding*/) override {
        if (character) character->ReleaseAnimationShotOverride(activeShot);
        // The old position is forgotten, so when the clip plays again, a jump made in the meantime
        // is not taken for walking.
        hasLastPosition = false;
    }

private:
    // The behaviour refers to the clip and does not copy it, so the clip must outlive it. The same
    // object's address also identifies the override when it is released.
    const CharacterAnimation2DShot& activeShot;
    host::Ref<Char> character;
    host::Vec3 lastFramePosition{0};
    bool hasLastPosition = false;
};

}  // namespace

void HeadTurnShot::Describe(host::Type<HeadTurnShot>& type) {
    PW_FIELDS(type.Base<host::TimelineClip>(), headTurnTarget, localSpaceOffset);
    type.About("A stretch of a timeline in which the bound character turns its head to an object.")
        .About("headTurnTarget", "the object to look at, by the name of one of the director's references")
        .About("localSpaceOffset", "the point looked at, from that object, along its own axes, in scene units");
}

std::unique_ptr<host::ClipBehaviour> HeadTurnShot::CreateBehaviour(host::Director& director,
                                                                   const host::TimelineTrack& /*track*/) {
    auto behaviour = std::make_unique<HeadTurnPlayableBehaviour>();
    // The name is resolved once, when the behaviour is created. If that gives null, the clip has
    // no effect.
    behaviour->headTurnTarget = director.Resolve(headTurnTarget);
    behaviour->headTurnOffset = localSpaceOffset;
    return behaviour;
}

std::unique_ptr<host::TrackMixer> HeadTurnTrack::CreateMixer(host::Director& /*director*/) {
    return std::make_unique<HeadTurnMixer>();
}

void CharacterAnimation2DShot::Describe(host::Type<CharacterAnimation2DShot>& type) {
    PW_FIELDS(type.Base<host::TimelineClip>(), forceDirection, charDirection, turnInstantly, moveSpeed);
    type.About("A stretch of a timeline in which a sprite character walks, runs or stands as it is moved.")
        .About("forceDirection", "the character faces charDirection, not the way it moves")
        .About("charDirection", "the direction that it faces, with forceDirection")
        .About("turnInstantly", "it turns at once, not over time")
        .About("moveSpeed", "whether it plays walking or running while it moves");
}

std::unique_ptr<host::ClipBehaviour> CharacterAnimation2DShot::CreateBehaviour(host::Director& /*director*/,
                                                                               const host::TimelineTrack& /*track*/) {
    // The clip passes itself, so the behaviour reads the settings directly from it on each frame.
    return std::make_unique<CharacterAnimation2DBehaviour>(*this);
}

// Clips and tracks are separate types, so each needs its own entry, under the name of its class.
void RegisterCharacterTracks(host::TypeRegistry& types) {
    types.Add<HeadTurnShot>("HeadTurnShot");
    types.Add<HeadTurnTrack>("HeadTurnTrack");
    types.Add<CharacterAnimation2DShot>("CharacterAnimation2DShot");
    types.Add<CharacterAnimation2DTrack>("CharacterAnimation2DTrack");
}

void HeadTurnTrack::Describe(host::Type<HeadTurnTrack>& type) {
    type.Base<host::TimelineTrack>().About(
        "A timeline track that turns the bound character's head, blending where its shots overlap.");
}

// The track adds no fields of its own; the settings that matter belong to its shots.
void CharacterAnimation2DTrack::Describe(host::Type<CharacterAnimation2DTrack>& type) {
    type.Base<host::TimelineTrack>().About(
        "A timeline track that animates the bound sprite character by how the timeline moves it.");
}

}  // namespace PW

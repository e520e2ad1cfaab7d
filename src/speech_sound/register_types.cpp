/*
 * Makes this folder's components and actions known to the host's type registry, each under a name
 * that matches its class. One call to RegisterSpeechSoundTypes adds them all, first the components
 * and then the actions.
 */
#include "speech_sound/register_types.h"

#include "speech_sound/actions/action_speech.h"
#include "speech_sound/actions/sound_actions.h"
#include "speech_sound/actions/soundtrack_actions.h"
#include "speech_sound/ambience.h"
#include "speech_sound/auto_lip_sync.h"
#include "speech_sound/custom_translatable_example.h"
#include "speech_sound/dialog.h"
#include "speech_sound/lip_sync_texture.h"
#include "speech_sound/music.h"
#include "speech_sound/music_crossfade.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"
#include "speech_sound/speech_track.h"

namespace PW {

void RegisterSpeechSoundTypes(host::TypeRegistry& types) {
    // The template argument and the string are separate, and nothing here checks that they agree,
    // so renaming a class means deciding about its string too.
    types.Add<SpeechManager>("SpeechManager");
    types.Add<RuntimeLanguages>("RuntimeLanguages");
    types.Add<CustomTranslatableExample>("CustomTranslatableExample");
    types.Add<Dialog>("Dialog");
    types.Add<LipSyncTexture>("LipSyncTexture");
    types.Add<AutoLipSync>("AutoLipSync");
    types.Add<SpeechTrack>("SpeechTrack");
    types.Add<SpeechPlayableClip>("SpeechPlayableClip");
    // Sound, Music and Ambience are each added by name; Soundtrack, the base of Music, has no
    // entry here.
    types.Add<Sound>("Sound");
    types.Add<Music>("Music");
    types.Add<Ambience>("Ambience");
    types.Add<MusicCrossfade>("MusicCrossfade");

    types.Add<ActionSpeech>("ActionSpeech");
    types.Add<ActionSpeechStop>("ActionSpeechStop");
    types.Add<ActionSpeechWait>("ActionSpeechWait");
    types.Add<ActionSound>("ActionSound");
    types.Add<ActionSoundShot>("ActionSoundShot");
    types.Add<ActionVolume>("ActionVolume");
    types.Add<ActionFootstepSounds>("ActionFootstepSounds");
    types.Add<ActionMixerSnapshot>("ActionMixerSnapshot");
    types.Add<ActionMusic>("ActionMusic");
    types.Add<ActionAmbience>("ActionAmbience");
}

}  // namespace PW

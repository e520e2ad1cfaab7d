// A character's name, voice, lip sync, faces and portrait, and the timelines that take it over.
#include <algorithm>

#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/character_tracks.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "host/physics3d/collider3d.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "scene_objects/shapeable.h"
#include "speech_sound/lip_sync_texture.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/sound.h"
#include "speech_sound/speech.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

// Without a speech manager the output counts as portrait-only, so ProcessLipSync still uses up its
// shapes but drives neither the mesh nor the texture.
LipSyncOutput SpeechLipSyncOutput() {
    const auto speechManager = KickStarter::speechManager();
    return speechManager ? speechManager->lipSyncOutput : LipSyncOutput::Portrait;
}

}  // namespace

// Name

std::string Char::GetName(int languageNumber) const {
    const std::string& original = speechLabel.empty() ? GetObject().Name() : speechLabel;
    // Language 0 stands for the original text. A character with no label goes by its object's
    // name, which is never sent for translation.
    if (languageNumber > 0 && !speechLabel.empty()) {
        if (const auto languages = KickStarter::runtimeLanguages())
            return languages->GetTranslation(original, displayLineID, languageNumber);
    }
    return original;
}

void Char::SetName(std::string newName, int newLineID) {
    // An empty name changes nothing, so the label and its line ID stay a matching pair.
    if (newName.empty()) return;
    speechLabel = std::move(newName);
    displayLineID = newLineID;
}

std::string Char::GetTranslatableString(int /*index*/) const { return speechLabel; }

// Speech

void Char::OnStartSpeech(Speech* speech) {
    // Speech by other characters is ignored here, so activeSpeech is set only to a line that this
    // character speaks.
    if (speech && speech->GetSpeakingCharacter().Get() == this) activeSpeech = speech;
}

void Char::OnStopSpeech(Speech* speech) {
    if (!speech) return;
    if (speech == activeSpeech.Get() || speech->GetSpeakingCharacter().Get() == this) activeSpeech = nullptr;
}

// Having a speech is not enough: once it stops animating the character counts as silent, even
// while activeSpeech is still set.
bool Char::isTalking() const { return activeSpeech && activeSpeech->IsAnimating(); }

void Char::SetSpeechVolume(float volume) {
    // The Sound component takes precedence, and the bare audio source is adjusted only when there
    // is none.
    if (speechSound) {
        speechSound->SetVolume(volume);
    } else if (speechAudioSource) {
        speechAudioSource->volume = volume;
    }
}

// Lip sync

void Char::StartLipSync(const std::vector<LipSyncShape>& shapes) {
    // Shapes left over from an earlier line are replaced, not added to. ProcessLipSync looks only
    // at the front one and compares its timeIndex with the game clock, so the shapes must arrive
    // in time order and carry absolute times, not offsets from the start of the line.
    lipSyncShapes.assign(shapes.begin(), shapes.end());
    isLipSyncing = true;
}

void Char::ProcessLipSync() {
    // At most one shape is used in a call, so after a slow frame the overdue ones are worked off
    // one by one over the next calls.
    if (lipSyncShapes.empty() || host::Time::Now() < lipSyncShapes.front().timeIndex) return;

    const LipSyncShape shape = lipSyncShapes.front();
    const LipSyncOutput output = SpeechLipSyncOutput();
    if (output == LipSyncOutput::PortraitAndGameObject && shapeable) {
        // The blend lasts for a share of the gap to the next shape: with shapes at 2.0 and 2.2
        // seconds and a factor of 0.5 it takes 0.1 seconds. The last shape has no successor to
        // measure against, so it gets 0.
        const float blendTime = lipSyncShapes.size() > 1
                                    ? (lipSyncShapes[1].timeIndex - shape.timeIndex) * lipSyncBlendShapeSpeedFactor
                                    : 0.f;
        shapeable->SetActiveKey(lipSyncGroupID, shape.frame, 100, blendTime);
    } else if (output == LipSyncOutput::GameObjectTexture && lipSyncTexture) {
        lipSyncTexture->SetFrame(shape.frame);
    }
    // The shape is dropped whatever the output, because the portrait reads the front of the queue
    // through GetLipSyncFrame and has to move on too.
    lipSyncShapes.pop_front();
}

int Char::GetLipSyncFrame() const {
    if (!isTalking() || lipSyncShapes.empty()) return 0;
    return lipSyncShapes.front().frame;
}

float Char::GetLipSyncNormalised() const {
    if (lipSyncShapes.empty()) return 0;
    const auto speechManager = KickStarter::speechManager();
    const int phonemes = speechManager ? static_cast<int>(speechManager->phonemes.size()) : 0;
    // With five phonemes, frame 2 gives 2 / 4 = 0.5 and frame 4 gives 1. A count of 0 or 1 must
    // leave here, as the divisor would be negative or zero.
    if (phonemes <= 1) return 0;
    return static_cast<float>(GetLipSyncFrame()) / static_cast<float>(phonemes - 1);
}

bool Char::LipSyncGameObject() const {
    return isLipSyncing && SpeechLipSyncOutput() == LipSyncOutput::PortraitAndGameObject;
}

// Expressions

int Char::GetExpressionID(std::string_view name) const {
    // The reserved ID makes SetExpression clear the face instead of searching for it. Any other
    // spelling of the word is looked up as an ordinary label, and an unknown label gives -1.
    if (name == "None" || name == "none") return noExpressionID;
    for (const auto& expression : expressions) {
        if (expression && expression->label == name) return expression->ID;
    }
    return -1;
}

void Char::ShowExpression(Expression* expression) {
    // Showing the current expression again neither tells the engine nor raises the event.
    if (expression == currentExpression.Get()) return;
    currentExpression = expression;
    if (animEngine) animEngine->OnSetExpression();
    EventManager::Call_OnCharacterSetExpression(this, expression);
}

void Char::SetExpression(int ID) {
    if (ID == noExpressionID) {
        ClearExpression();
        return;
    }
    for (const auto& expression : expressions) {
        if (expression && expression->ID == ID) {
            ShowExpression(expression.get());
            return;
        }
    }
    PWDebug::LogWarning(
        "Cannot find expression with ID = " + std::to_string(ID) + " on character " + GetObject().Name(), this);
}

void Char::SetExpression(const std::string& name) {
    const int ID = GetExpressionID(name);
    if (ID < 0) {
        PWDebug::LogWarning("Cannot find expression with name = " + name + " on character " + GetObject().Name(), this);
        return;
    }
    SetExpression(ID);
}

void Char::ClearExpression() {
    currentExpression = nullptr;
    // Unlike ShowExpression, this makes no check for a repeat: the default portrait is reset and
    // the event is raised even when no expression was showing.
    portraitIcon.Reset();
    if (animEngine) animEngine->OnSetExpression();
    EventManager::Call_OnCharacterSetExpression(this, nullptr);
}

// Portrait and placement of speech

CursorIconBase& Char::GetPortrait() {
    // An expression without a texture of its own falls back to the default portrait, so it can
    // still be current without changing the picture.
    if (useExpressions && currentExpression && currentExpression->portraitIcon.texture)
        return currentExpression->portraitIcon;
    return portraitIcon;
}

std::shared_ptr<host::Sprite> Char::GetPortraitSprite() {
    CursorIconBase& portrait = GetPortrait();
    if (isTalking()) return portrait.GetAnimatedSprite(GetLipSyncFrame());
    return portrait.GetSprite();
}

host::Vec3 Char::GetSpeechWorldPosition() const {
    // The first source that exists wins: the placement marker, the top of the collider, the top of
    // the sprite, and last the character's own position.
    if (speechMenuPlacement) return speechMenuPlacement->Position();
    if (const auto height = ColliderHeight()) return Position() + host::Axis::up * *height;
    if (_spriteRenderer) {
        const host::Bounds bounds = _spriteRenderer->WorldBounds();
        // The bounds give the middle and the top edge of the picture, while the depth stays that
        // of the character.
        return {bounds.Centre().x, bounds.max.y, Position().z};
    }
    return Position();
}

host::Vec2 Char::GetSpeechScreenPosition() const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return host::Vec2(0.5f);
    return host::Vec2(camera->WorldToViewportPoint(GetSpeechWorldPosition()));
}

// Timelines

void Char::OnEnterTimeline(host::Director* director, int trackIndex) {
    // The flag changes before the event is raised, so listeners already see the new state.
    // OnExitTimeline keeps the same order.
    isUnderTimelineControl = true;
    EventManager::Call_OnCharacterTimeline(this, director, trackIndex, true);
}

void Char::OnExitTimeline(host::Director* director, int trackIndex) {
    isUnderTimelineControl = false;
    EventManager::Call_OnCharacterTimeline(this, director, trackIndex, false);
}

void Char::SetAnimationShotOverride(const CharacterAnimation2DShot& shot) { activeCharacterAnimation2DShot = &shot; }

void Char::ReleaseAnimationShotOverride(const CharacterAnimation2DShot& shot) {
    // Shots are compared by address, so a shot that ends late cannot remove the override of
    // another that has taken over since.
    if (activeCharacterAnimation2DShot.Get() == &shot) activeCharacterAnimation2DShot = nullptr;
}

}  // namespace PW

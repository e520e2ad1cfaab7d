#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "host/math/curve.h"
#include "host/math/math.h"
#include "host/objects/entity.h"

namespace host {
class AnimationClip;
class AudioMixerGroup;
class AudioSource;
class Camera;
class ClipPlayer;
class Object;
struct TextStyle;
enum class AnimationBlendMode;
enum class WrapMode;
}  // namespace host

namespace PW {

class ActionListAsset;
class ActionParameter;
class Char;
class Conversation;
class LocalVariables;
class References;
class RuntimeActionList;

/// Static operations that the whole framework shares.
class PWGame {
public:
    static constexpr std::string_view queuedCloneAnimSuffix = " - Queued Clone";

    static std::shared_ptr<References> GetReferences();

    // List assets. Each gives the run-time copy, or nothing when there was nothing to run.

    using Asset = std::shared_ptr<ActionListAsset>;
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset);
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset, int startIndex, bool addToSkipQueue);
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset, Conversation* endConversation);
    /// Sets an integer-based parameter first, unless `parameterID` is negative.
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset, int parameterID, int parameterValue);
    /// Sets the first parameter to the object first.
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset, host::Object* gameObject);
    static host::Ref<RuntimeActionList> RunActionListAsset(const Asset& asset, Conversation* endConversation,
                                                           int startIndex, bool doSkip, bool addToSkipQueue);
    static host::Ref<RuntimeActionList> SkipActionListAsset(const Asset& asset, int startIndex = 0,
                                                            Conversation* endConversation = nullptr);

    // Text

    /// Replaces "[var:3]" and the other tokens, in the current language.
    static std::string ConvertTokens(std::string_view text);
    /// Null local variables are the active scene's; without parameters their tokens stay.
    static std::string ConvertTokens(std::string_view text, int languageNumber,
                                     LocalVariables* localVariables = nullptr,
                                     const std::vector<std::shared_ptr<ActionParameter>>* parameters = nullptr);
    /// Hides the separators of save strings, "|" and ":", in free text.
    static std::string PrepareStringForSaving(std::string_view text);
    static std::string PrepareStringForLoading(std::string_view text);
    /// Joins two texts in the language's reading order.
    static std::string CombineLanguageString(std::string_view string1, std::string_view string2, int languageIndex,
                                             bool separateWithSpace = true);
    /// `name`, numbered if an object has it already.
    static std::string UniqueName(const std::string& name);
    /// Arithmetic with + - * / % and brackets. What cannot be computed gives a warning and 0.
    static double CalculateFormula(std::string_view formula);

    // Interpolation. None of it is clamped.

    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static host::Vec3 Lerp(host::Vec3 from, host::Vec3 to, float t) { return from + (to - from) * t; }
    static host::Quat Lerp(host::Quat from, host::Quat to, float t);
    /// The progress of a transition that began at the running time `startT` and lasts `deltaT`; 1 for no duration.
    static float Interpolate(float startT, float deltaT, MoveMethod moveMethod, const host::Curve& timeCurve = {});
    static float Interpolate(float weight, MoveMethod moveMethod, const host::Curve& timeCurve = {});

    // Audio. Both do nothing unless the settings control volume by mixer groups.

    static void SetMixerVolume(const std::shared_ptr<host::AudioMixerGroup>& group, std::string_view parameter,
                               float volume);
    static void AssignMixerGroup(host::AudioSource* source, SoundType soundType);

    // Geometry, as the main camera sees it

    static host::Vec3 GetScreenDirection(host::Vec3 origin, host::Vec3 target);
    /// The point of the navigation layer that appears where `target` does; else `target`.
    static host::Vec3 GetScreenNavMesh(host::Vec3 target);
    static float SignedAngle(host::Vec2 from, host::Vec2 to);
    /// Relative to `character` when there is one, else to the camera.
    static host::Vec3 GetCharLookVector(CharDirection direction, const Char* character = nullptr);
    static host::Mat4 PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);
    static host::Mat4 SetVanishingPoint(const host::Camera& camera, host::Vec2 perspectiveOffset,
                                        bool accountForFOV = false);

    // The drawing pass

    /// The centre is in fractions of the screen; both sizes are fractions of its width.
    static host::Rect GUIRect(float centreX, float centreY, float width, float height);
    static host::Rect GUIBox(float centreX, float centreY, float size);
    /// `position` is in pixels, with y up.
    static host::Rect GUIBox(host::Vec2 position, float size);
    static void DrawTextEffect(host::Rect rect, std::string_view text, const host::TextStyle& style,
                               host::Color outColor, host::Color inColor, float size, TextEffects effects);
    static void DrawTextOutline(host::Rect rect, std::string_view text, const host::TextStyle& style,
                                host::Color outColor, host::Color inColor, float size, std::string_view effectText);
    static void DrawTextShadow(host::Rect rect, std::string_view text, const host::TextStyle& style,
                               host::Color outColor, host::Color inColor, float size, std::string_view effectText);

    // Single animation clips. A null player or clip does nothing.

    using Clip = std::shared_ptr<host::AnimationClip>;
    static int GetAnimLayerInt(int layer) { return layer > 4 ? layer + 1 : layer; }
    static void AddAnimClip(host::ClipPlayer* animation, int layer, const Clip& clip,
                            host::AnimationBlendMode blendMode, host::WrapMode wrapMode, host::Object* mixingBone);
    static void PlayAnimClip(host::ClipPlayer* animation, int layer, const Clip& clip,
                             host::AnimationBlendMode blendMode, host::WrapMode wrapMode, float fadeTime = 0,
                             host::Object* mixingBone = nullptr, bool reverse = false);
    static void PlayAnimClipFrame(host::ClipPlayer* animation, int layer, const Clip& clip,
                                  host::AnimationBlendMode blendMode, host::WrapMode wrapMode, float fadeTime,
                                  host::Object* mixingBone, float normalisedFrame);
    static void CleanUnusedClips(host::ClipPlayer* animation);
};

}  // namespace PW

#pragma once

#include <string>

#include "characters/anim_options.h"

namespace host {
class Animator;
}

namespace PW {

class ActionAnim;
class ActionCharAnim;
class Char;

// What the engines that drive an animator through parameters share.
namespace AnimParameters {

/// Sets one parameter as an action asks; a trigger that a skip has passed is left alone. An empty name sets nothing.
void Set(host::Animator& animator, const std::string& name, StatemotionParameterType type, float value,
         bool isSkipping);
/// Carries out an action's `SetStandard`: a parameter name of the character's replaced, and its gait.
void SetStandard(Char& character, const ActionCharAnim& action);
/// One step of an `ActionCharAnim` that sets a parameter, replaces a parameter name or plays a state.
float CharAnimProcess(Char& character, ActionCharAnim& action, bool isSkipping);
/// One step of an `ActionAnim` that sets a parameter or plays a state on an animator.
float AnimProcess(ActionAnim& action, bool isSkipping);
/// The talking, mouth-shape and expression parameters.
void SetTalk(const Char& character, host::Animator& animator);
/// The speed, talk and turn parameter names go in a record's walk, talk and run fields, where the
/// sprite engines keep their sprite names: stored saves read them there.
void SaveNames(const Char& character, std::string& walk, std::string& talk, std::string& run);
void LoadNames(Char& character, const std::string& walk, const std::string& talk, const std::string& run);

}  // namespace AnimParameters

}  // namespace PW

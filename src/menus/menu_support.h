#pragma once

#include <memory>
#include <string>

#include "core/enums.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "host/objects/world.h"
#include "interaction/input_states.h"
#include "interaction/player_input.h"
#include "menus/menu.h"
#include "menus/player_menus.h"

// What menus ask of the rest of the game, each with an answer for when there is nobody to ask:
// menus are first laid out before the scene has been set up.

namespace PW::menu_support {

GameState CurrentGameState();
int CurrentLanguage();
/// In screen pixels with y down.
host::Vec2 InvertedPointer();
/// Between y up and y down.
host::Vec2 FlipY(host::Vec2 point);

/// The part of the screen that the game uses, with y up.
host::Rect PlayableArea();
/// Never zero, so that it can be divided by.
host::Vec2 PlayableSize();
/// The playable area's top left corner, with y down.
host::Vec2 GameViewOffset();
/// From pixels with y down to fractions of the safe area.
host::Vec2 ToMenuSpace(host::Vec2 point);

/// Where an anchor lies in a rectangle: 0 for left or top, 1 for right or bottom.
host::Vec2 FractionsOf(host::TextAnchor anchor);
void DrawBox(host::Rect rect, host::Color color);

// Each is null unless it is valid.
std::shared_ptr<InvInstance> SelectedInstance();
std::shared_ptr<InvInstance> HoverInstance();
std::shared_ptr<InvInstance> TargetInstanceOf(const Menu* menu);
host::Ref<Hotspot> ActiveHotspot();

/// A verb joined to the name of the item or hotspot that an interaction menu is for; empty without one.
std::string LabelOfTarget(const Menu* menu, const std::string& prefix, int language);

/// The latest line, if the menu may show it.
std::shared_ptr<Speech> LatestSpeechFor(const Menu* menu);
void PlayInterfaceSound(const std::shared_ptr<host::AudioClip>& clip);
std::string ReplaceTokens(std::string text, int language);

/// The object with that constant identifier in a subtree, active or not.
host::Ref<host::Object> FindByConstantID(const host::Object& root, int constantID);

}  // namespace PW::menu_support

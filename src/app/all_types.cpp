/*
 * Fills the one shared type registry by handing it to the registration function of each module in
 * turn, the host's first. A new type in a listed module belongs in that module's function; a new
 * module needs an include and a call here.
 */
#include "app/all_types.h"

#include "actionlists/register_types.h"
#include "cameras/register_types.h"
#include "characters/register_types.h"
#include "core/register_types.h"
#include "host/objects/type.h"
#include "host/register_types.h"
#include "interaction/register_types.h"
#include "inventory/register_types.h"
#include "menus/register_types.h"
#include "persistence/register_types.h"
#include "puzzles/register_types.h"
#include "scene_objects/register_types.h"
#include "services/register_types.h"
#include "speech_sound/register_types.h"

namespace app {

void RegisterAllTypes() {
    // Held by reference, so the calls below add to the shared registry and not to a copy.
    host::TypeRegistry& types = host::Types();
    host::RegisterTypes(types);
    PW::RegisterCoreTypes(types);
    PW::RegisterActionListTypes(types);
    PW::RegisterInteractionTypes(types);
    PW::RegisterInventoryTypes(types);
    PW::RegisterMenuTypes(types);
    PW::RegisterSpeechSoundTypes(types);
    PW::RegisterCameraTypes(types);
    PW::RegisterCharacterTypes(types);
    PW::RegisterSceneObjectTypes(types);
    PW::RegisterPersistenceTypes(types);
    Puzzle_Games::RegisterTypes(types);
    Systems::RegisterTypes(types);
}

}  // namespace app

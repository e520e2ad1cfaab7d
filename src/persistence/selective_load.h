/*
 * Switches for the parts of a save that a load restores, all on by default, so an untouched record
 * restores everything.
 */
#pragma once

#include "host/objects/type.h"

namespace PW {

/// What a load restores.
struct SelectiveLoad {
    static void Describe(host::Type<SelectiveLoad>& type);

    bool loadVariables = true;
    bool loadInventory = true;
    bool loadPlayer = true;
    bool loadScene = true;
    bool loadSubScenes = true;
    bool loadSceneObjects = true;
};

}  // namespace PW

#pragma once

#include "persistence/remember_data.h"

namespace PW {

enum class Hand;

/// An object's placement, parent and presence.
struct TransformData : RememberData {
    static void Describe(host::Type<TransformData>& type);

    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;

    bool bringBack = false;  ///< The object is made again from its template when the scene lacks it.
    int linkedPrefabID = 0;

    int parentID = 0;
    bool parentIsNPC = false;
    bool parentIsPlayer = false;
    Hand heldHand{};
    int parentPlayerID = -1;  ///< Negative for the active player.
};

}  // namespace PW

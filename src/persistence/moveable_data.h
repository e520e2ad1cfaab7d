#pragma once

#include "persistence/remember_data.h"

namespace PW {

/// The save record of a draggable or tweened object.
struct MoveableData : RememberData {
    static void Describe(host::Type<MoveableData>& type);

    bool isOn = false;
    int trackID = 0;
    float trackValue = 0;
    int revolutions = 0;

    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    bool doEulerRotation = false;
    float RotW = 0;
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;
    bool inWorldSpace = false;
};

}  // namespace PW

/*
 * Plain data for one character: its place, animations, movement, sprite settings and what it
 * follows or looks at. It adds no logic to RememberData, and numbers start at 0, flags at false
 * and texts empty.
 */
#pragma once

#include <string>

#include "persistence/remember_data.h"

namespace PW {

/// A non-player character's save record.
struct NPCData : RememberData {
    static void Describe(host::Type<NPCData>& type);

    bool isOn = false;
    float LocX = 0;
    float LocY = 0;
    float LocZ = 0;
    // Three numbers with no W, unlike the rotation in MoveableData.
    float RotX = 0;
    float RotY = 0;
    float RotZ = 0;
    float ScaleX = 0;
    float ScaleY = 0;
    float ScaleZ = 0;

    std::string idleAnim;
    std::string walkAnim;
    std::string talkAnim;
    std::string runAnim;
    std::string walkSound;
    std::string runSound;
    std::string portraitGraphic;
    float walkSpeed = 0;
    float runSpeed = 0;

    bool lockDirection = false;
    std::string spriteDirection;
    bool lockScale = false;
    float spriteScale = 0;
    bool lockSorting = false;
    int sortingOrder = 0;
    std::string sortingLayer;

    // Paths and other objects are stored as numbers rather than references, so the record does not
    // depend on loaded objects.
    int pathID = 0;
    int targetNode = 0;
    int prevNode = 0;
    std::string pathData;
    bool isRunning = false;
    bool pathAffectY = false;
    // A second set beside pathID, targetNode and prevNode, so both can be held at once.
    int lastPathID = 0;
    int lastTargetNode = 0;
    int lastPrevNode = 0;

    // Has its own flag for the player next to the numeric ID.
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0;
    float followDistance = 0;
    float followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;

    bool inCustomCharState = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0;
    float headTargetY = 0;
    float headTargetZ = 0;

    bool followSortingMap = false;
    int customSortingMapID = 0;
    std::string speechLabel;
    int displayLineID = 0;
    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;
};

}  // namespace PW

/*
 * Implements the action-list steps that move, turn, scale and measure scene objects and that drive
 * draggables along tracks. The steps share one shape: AssignValues turns configured references,
 * constant ids and list parameters into runtime members, and Run, Skip or CheckCondition then work
 * from those, so AssignValues has to come first. ActionTransform hands its change to a Moveable
 * and can wait for it, while ActionTransformRecord goes the other way and writes an object's
 * transform into a variable. If the object acted on could not be resolved, a step finishes without
 * effect and a check answers false.
 */
#include "scene_objects/actions/moveable_actions.h"
#include "host/objects/fields.h"

#include <algorithm>

#include "actionlists/actions/variable_action.h"
#include "actionlists/g_var.h"
#include "characters/marker.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_track.h"
#include "scene_objects/moveable_drag.h"

namespace PW {

namespace {

/// Whether exactly two of the three turns are nothing: a turn about a single axis.
bool TurnsAboutOneAxis(host::Vec3 turn) {
    // (0, 90, 0) has two zero components and gives true; (30, 90, 0) has one and (0, 0, 0) has
    // three, so both give false. Approximately is used and not ==, so that a component left
    // slightly off zero by float arithmetic still counts as none.
    int zero = 0;
    for (int axis = 0; axis < 3; ++axis) zero += host::Approximately(turn[axis], 0) ? 1 : 0;
    return zero == 2;
}

}  // namespace

// ActionTransform

ActionTransform::ActionTransform()
    : Action(ActionCategory::Object, "Transform",
             "Transforms a GameObject over time, by or to a given amount, or towards a Marker in the scene. The "
             "GameObject must have a Moveable script attached.") {}

// Registers the fields together with their help lines. The About texts find their field by its
// name as a string, so renaming a member means changing its string here as well.
void ActionTransform::Describe(host::Type<ActionTransform>& type) {
    PW_FIELDS(type.Base<Action>(), isPlayer, playerID, linkedProp, constantID, parameterID, marker, markerID,
              markerParameterID, transformType, toBy, setVectorMethod, newVector, newVectorParameterID, vectorVarID,
              vectorVarParameterID, variableLocation, variables, variablesConstantID, transitionTime,
              transitionTimeParameterID, moveMethod, timeCurve, doEulerRotation, clearExisting, inWorldSpace);
    type.About("isPlayer", "it moves a player's Moveable, chosen by playerID, and not linkedProp")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("linkedProp", "the Moveable to move, when not the player")
        .About("constantID", "linkedProp, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives linkedProp; -1 for none")
        .About("marker", "the marker whose place, rotation and scale it takes on, with CopyMarker")
        .About("markerID", "the marker, by its constant id, when no parameter gives it; 0 for none")
        .About("markerParameterID", "the list's parameter that gives the marker; -1 for none")
        .About("transformType", "whether it moves, turns or scales the object, or copies the marker")
        .About("toBy", "To makes the vector the new value, By adds it to the current one")
        .About("setVectorMethod", "whether the vector is newVector or the value of a Vector3 variable")
        .About("newVector", "the place, angles in degrees or scale, with EnteredHere")
        .About("newVectorParameterID", "the list's Vector3 parameter that sets newVector instead; -1 for none")
        .About("vectorVarID", "the Vector3 variable that gives the vector, with FromVector3Variable")
        .About("vectorVarParameterID", "the list's parameter that gives the variable instead; -1 for none")
        .About("variableLocation", "whether vectorVarID is a global, a local or a Variables component's variable")
        .About("variables", "the Variables component that holds the variable, with Component")
        .About("variablesConstantID",
               "the Variables component, by its constant id, when no parameter gives it; 0 for none")
        .About("transitionTime", "the seconds it takes; 0 or less is at once")
        .About("transitionTimeParameterID", "the list's parameter that sets transitionTime instead; -1 for none")
        .About("moveMethod", "the curve of the change over transitionTime")
        .About("timeCurve", "the change's curve, with CustomCurve")
        .About("doEulerRotation", "a turn goes through the angles as given, not the shortest way round")
        .About("clearExisting", "it stops the object's other moves, turns and scalings")
        .About("inWorldSpace", "a To move or turn, or a marker copy, is in the scene's space, not the parent's");
}

// Covers the marker copy alone; To and By changes have no factory and are set up through the
// public fields. The runtime members stay empty until AssignValues is called on the new action.
std::shared_ptr<ActionTransform> ActionTransform::CreateNew(Moveable* objectToMove, Marker* markerToMoveTo,
                                                            bool inWorldSpace, float transitionTime,
                                                            MoveMethod moveMethod, const host::Curve& timeCurve,
                                                            bool waitUntilFinish) {
    const auto action = Action::CreateNew<ActionTransform>();
    action->transformType = TransformType::CopyMarker;
    action->linkedProp = objectToMove;
    action->marker = markerToMoveTo;
    action->inWorldSpace = inWorldSpace;
    action->transitionTime = transitionTime;
    action->moveMethod = moveMethod;
    // With other methods timeCurve keeps its straight line from (0, 0) to (1, 1), and the curve
    // argument is ignored.
    if (moveMethod == MoveMethod::CustomCurve) action->timeCurve = timeCurve;
    action->willWait = waitUntilFinish;
    return action;
}

// Resolves the inputs of the run. Results such as transitionTime and newVector are written back
// over the configured fields, which are also the fallbacks passed in, so once a parameter has
// supplied a value the entered one is gone.
void ActionTransform::AssignValues(const ActionParameters* parameters) {
    if (isPlayer) {
        // -1 is passed because this action has no parameter field for the player. A player without
        // a Moveable leaves the reference null, which Run reports.
        const auto player = AssignPlayer(playerID, parameters, -1);
        runtimeLinkedProp = player ? player->GetComponent<Moveable>() : nullptr;
    } else {
        runtimeLinkedProp = AssignFile(parameters, parameterID, constantID, linkedProp);
    }
    runtimeMarker = AssignFile(parameters, markerParameterID, markerID, marker);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    newVector = AssignVector3(parameters, newVectorParameterID, newVector);
    // RunToTime works out a By change from the object's local values, and a scale is local as
    // well, so the tween has to run in local space. With the flag left on, a local target would be
    // taken as one in the scene. The field itself is cleared and is not restored later.
    if (transformType == TransformType::Scale || toBy == ToBy::By) inWorldSpace = false;
    // Cleared first, so that a variable found by an earlier call is not used again after the
    // settings have changed.
    runtimeVariable = nullptr;
    if (setVectorMethod == SetVectorMethod::FromVector3Variable && transformType != TransformType::CopyMarker) {
        runtimeVariable =
            FindVariable(*this, ParentList(), {variableLocation, vectorVarID, variables, variablesConstantID},
                         parameters, vectorVarParameterID)
                .variable;
    }
}

// The first pass starts the change and later ones only poll it. With transitionTime 2 and willWait
// on, the first pass returns Wait, and the following passes keep waiting until the Moveable
// reports that this kind of change has stopped.
float ActionTransform::Run() {
    if (isRunning) {
        // The Moveable is tested again on each poll, because it may have gone since the change
        // began; a missing one ends the wait.
        if (runtimeLinkedProp && runtimeLinkedProp->IsMoving(transformType)) return Wait();
        return Finish();
    }
    isRunning = true;
    if (!runtimeLinkedProp) {
        // The message needs an active player to name, so without one the step ends silently, as it
        // does when linkedProp cannot be resolved.
        if (isPlayer && KickStarter::player())
            LogWarning("The player " + KickStarter::player()->GetObject().Name() +
                       " requires a Moveable component to be moved.");
        return Finish();
    }
    // A negative time is raised to 0: -1.5 becomes 0, so the test below finishes in this pass even
    // with willWait on.
    const float time = std::max(transitionTime, 0.f);
    RunToTime(time, false);
    return time > 0 && willWait ? Wait() : Finish();
}

// Repeats the change with a time of 0, so that the object reaches its end state when the list is
// skipped. Passing true lets a By target that Run has already worked out be used again.
void ActionTransform::Skip() {
    if (runtimeLinkedProp) RunToTime(0, true);
}

// Builds the target and hands it to Moveable::Move, for both Run and Skip. The caller must have
// checked runtimeLinkedProp, which is dereferenced here without a test.
void ActionTransform::RunToTime(float time, bool isSkipping) {
    auto& moveable = *runtimeLinkedProp;
    if (transformType == TransformType::CopyMarker) {
        // A marker supplies the whole target, so the vector settings below are not reached.
        // Without a marker the object is left as it is.
        if (runtimeMarker) moveable.Move(*runtimeMarker, moveMethod, inWorldSpace, time, timeCurve);
        return;
    }
    host::Vec3 vector = newVector;
    // A variable that could not be found gives the zero vector. For a By move that adds nothing,
    // but a To move then goes to the origin and a To scale shrinks the object to 0.
    if (setVectorMethod == SetVectorMethod::FromVector3Variable)
        vector = runtimeVariable ? runtimeVariable->Vector3Value() : host::Vec3(0);

    // The choice of going through the angles as given matters to a turn alone, so a move or a
    // scale passes false whatever doEulerRotation holds.
    const bool euler = transformType == TransformType::Rotate && doEulerRotation;
    // Move takes an end value, so an amount is first turned into one from the object's current
    // local values. From a local position of (1, 0, 0), a By move of (0, 2, 0) aims at (1, 2, 0).
    if (toBy == ToBy::By) {
        auto& object = moveable.Transform();
        if (transformType == TransformType::Translate) {
            vector = SetRelativeTarget(vector, isSkipping, object.LocalPosition());
        } else if (transformType == TransformType::Scale) {
            // The amount is added to the scale and not multiplied with it: (1, 1, 1) by (1, 0, 0)
            // ends at (2, 1, 1).
            vector = SetRelativeTarget(vector, isSkipping, object.LocalScale());
        } else if (TurnsAboutOneAxis(vector)) {
            // The tween is local, so the turn is added to the local angles.
            vector = SetRelativeTarget(vector, isSkipping, object.LocalEulerAngles());
        } else {
            // Angles about several axes cannot simply be added one by one, so the object is turned
            // for a moment, its resulting local angles are read as the target, and its rotation is
            // put back. A turn of (0, 0, 0) comes this way too and yields the angles the object
            // already has.
            const auto original = object.LocalRotation();
            // The new turn stands on the left of the product, so it is made about the scene's axes
            // and not the object's own.
            object.SetRotation(host::FromEuler(vector) * object.Rotation());
            vector = object.LocalEulerAngles();
            // Without this the object would already stand at its end rotation when the tween
            // begins.
            object.SetLocalRotation(original);
        }
    }
    moveable.Move(vector, moveMethod, inWorldSpace, time, transformType, euler, timeCurve, clearExisting);
}

// Adds the amount to the current value and remembers the sum as the aim. Suppose Run aimed at (1,
// 2, 0) from (1, 0, 0) and the list is skipped halfway, at (1, 1, 0): the remembered (1, 2, 0) is
// returned, where adding again would give (1, 3, 0). A remembered vector of almost no length
// counts as none, and the sum is then worked out from the current value.
host::Vec3 ActionTransform::SetRelativeTarget(host::Vec3 targetVector, bool isSkipping, host::Vec3 normalAddition) {
    // A skipped action lands where its running pass aimed, rather than adding the change twice.
    if (isSkipping && host::SqrLength(nonSkipTargetVector) >= 1e-10f) return nonSkipTargetVector;
    nonSkipTargetVector = targetVector + normalAddition;
    return nonSkipTargetVector;
}

// ActionTransformRecord

ActionTransformRecord::ActionTransformRecord()
    : Action(ActionCategory::Object, "Record transform",
             "Records the transform values of a GameObject into a Vector3 variable.") {}

void ActionTransformRecord::Describe(host::Type<ActionTransformRecord>& type) {
    PW_FIELDS(type.Base<Action>(), isPlayer, playerID, obToRead, obToReadConstantID, obToReadParameterID,
              transformRecordType, transformLocation, variableLocation, variableID, variableParameterID, variables,
              variablesConstantID);
    type.About("isPlayer", "it reads a player's object, chosen by playerID, and not obToRead")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("obToRead", "the object whose place, rotation or scale it records")
        .About("obToReadConstantID", "obToRead, by its constant id, when no parameter gives it; 0 for none")
        .About("obToReadParameterID", "the list's parameter that gives obToRead; -1 for none")
        .About("transformRecordType", "what it records: the place, the angles in degrees, or the scale")
        .About("transformLocation", "Global records it in the scene's space, Local relative to the parent")
        .About("variableID", "the Vector3 variable that it is recorded in")
        .About("variableParameterID", "the list's parameter that gives the variable instead; -1 for none")
        .About("variableLocation", "whether variableID is a global, a local or a Variables component's variable")
        .About("variables", "the Variables component that holds the variable, with Component")
        .About("variablesConstantID",
               "the Variables component, by its constant id, when no parameter gives it; 0 for none");
}

// Leaves isPlayer off, so the object passed in is the one that is read, unless a parameter or
// constant id is set on the action afterwards.
std::shared_ptr<ActionTransformRecord> ActionTransformRecord::CreateNew(host::Object* objectToRecord,
                                                                        TransformRecordType recordType,
                                                                        bool inWorldSpace,
                                                                        VariableLocation variableLocation,
                                                                        int variableID, Variables* variables) {
    const auto action = Action::CreateNew<ActionTransformRecord>();
    action->obToRead = objectToRecord;
    action->transformRecordType = recordType;
    action->transformLocation = inWorldSpace ? GlobalLocal::Global : GlobalLocal::Local;
    action->variableLocation = variableLocation;
    action->variableID = variableID;
    action->variables = variables;
    return action;
}

void ActionTransformRecord::AssignValues(const ActionParameters* parameters) {
    if (isPlayer) {
        const auto player = AssignPlayer(playerID, parameters, -1);
        // The object itself is kept and not a component of it, because recording reads only the
        // transform and needs no Moveable.
        runtimeObToRead = player ? &player->GetObject() : nullptr;
    } else {
        runtimeObToRead = AssignFile(parameters, obToReadParameterID, obToReadConstantID, obToRead);
    }
    const auto found = FindVariable(*this, ParentList(), {variableLocation, variableID, variables, variablesConstantID},
                                    parameters, variableParameterID);
    // Run uploads to the location and component that FindVariable reports, not to the configured
    // ones, because a parameter can point to a variable that lives somewhere else.
    runtimeVariable = found.variable;
    runtimeLocation = found.location;
    runtimeVariables = found.component;
}

// Completes in a single pass. Without an object or a variable it changes nothing, so the variable
// keeps its earlier value.
float ActionTransformRecord::Run() {
    if (!runtimeObToRead || !runtimeVariable) return Finish();
    const auto& object = *runtimeObToRead;
    const bool global = transformLocation == GlobalLocal::Global;
    switch (transformRecordType) {
        case TransformRecordType::Position:
            runtimeVariable->SetVector3Value(global ? object.Position() : object.LocalPosition());
            break;
        case TransformRecordType::Rotation:
            runtimeVariable->SetVector3Value(global ? object.EulerAngles() : object.LocalEulerAngles());
            break;
        case TransformRecordType::Scale:
            // The scene's scale takes in the scales of the parents: a child scaled 2 under a
            // parent scaled 3 is recorded as 6 with Global and as 2 with Local.
            runtimeVariable->SetVector3Value(global ? object.LossyScale() : object.LocalScale());
            break;
    }
    // Comes after the value is set, so that the new value is the one carried to the place where
    // the variable was found.
    runtimeVariable->Upload(runtimeLocation, runtimeVariables);
    return Finish();
}

// ActionMoveableCheck

ActionMoveableCheck::ActionMoveableCheck()
    : ActionCheck(ActionCategory::Moveable, "Check held by player",
                  "Queries whether or not a Draggable of PickUp object is currently being manipulated.") {}

void ActionMoveableCheck::Describe(host::Type<ActionMoveableCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), dragObject, constantID, parameterID);
    type.About("dragObject", "the draggable or pick-up that it checks: true while the player holds it")
        .About("constantID", "dragObject, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives dragObject; -1 for none");
}

std::shared_ptr<ActionMoveableCheck> ActionMoveableCheck::CreateNew(DragBase* dragObject) {
    const auto action = Action::CreateNew<ActionMoveableCheck>();
    action->dragObject = dragObject;
    return action;
}

void ActionMoveableCheck::AssignValues(const ActionParameters* parameters) {
    runtimeDragObject = AssignFile(parameters, parameterID, constantID, dragObject);
}

// The player input knows what is being held, so the question goes to it and not to the object.
// Without an input, or without an object, the answer is false.
bool ActionMoveableCheck::CheckCondition() {
    const auto input = KickStarter::playerInput();
    return runtimeDragObject && input && input->IsDragObjectHeld(runtimeDragObject.Get());
}

// ActionTrackCheck

ActionTrackCheck::ActionTrackCheck()
    : ActionCheck(ActionCategory::Moveable, "Check track position",
                  "Queries how far a Draggable object is along its track.") {}

void ActionTrackCheck::Describe(host::Type<ActionTrackCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), dragObject, dragConstantID, dragParameterID, dragTrack, dragTrackConstantID,
              dragTrackParameterID, method, checkPosition, checkPositionParameterID, errorMargin, condition, snapID,
              snapParameterID);
    type.About("dragObject", "the draggable whose place on its track it checks")
        .About("dragConstantID", "dragObject, by its constant id, when no parameter gives it; 0 for none")
        .About("dragParameterID", "the list's parameter that gives dragObject; -1 for none")
        .About("dragTrack", "the track it must be on, if set; on another it is false")
        .About("dragTrackConstantID", "dragTrack, by its constant id, when no parameter gives it; 0 for none")
        .About("dragTrackParameterID", "the list's parameter that gives dragTrack; -1 for none")
        .About("method", "whether it compares the place with checkPosition or looks for it in region snapID")
        .About("checkPosition", "the place to compare with, from 0 at the track's start to 1 at its end")
        .About("checkPositionParameterID", "the list's parameter that sets checkPosition instead; -1 for none")
        .About("errorMargin", "how near checkPosition counts as equal, with EqualTo and NotEqualTo")
        .About("condition", "how the place must compare with checkPosition")
        .About("snapID", "the track region, by its ID on the track, with WithinTrackRegion")
        .About("snapParameterID", "the list's integer parameter that sets snapID instead; -1 for none");
}

// Leaves method at PositionValue and dragTrack empty, so the place is compared on whichever track
// the object is on. errorMargin plays no part with LessThan or MoreThan.
std::shared_ptr<ActionTrackCheck> ActionTrackCheck::CreateNew(Moveable_Drag* dragObject, float trackPosition,
                                                              IntCondition condition, float errorMargin) {
    const auto action = Action::CreateNew<ActionTrackCheck>();
    action->dragObject = dragObject;
    action->checkPosition = trackPosition;
    action->condition = condition;
    action->errorMargin = errorMargin;
    return action;
}

// The type of the second argument picks the overload: CreateNew(drag, 1) looks for region 1, while
// CreateNew(drag, 1.f) compares with the end of the track.
std::shared_ptr<ActionTrackCheck> ActionTrackCheck::CreateNew(Moveable_Drag* dragObject, int trackRegionID) {
    const auto action = Action::CreateNew<ActionTrackCheck>();
    action->dragObject = dragObject;
    action->method = TrackCheckMethod::WithinTrackRegion;
    action->snapID = trackRegionID;
    return action;
}

void ActionTrackCheck::AssignValues(const ActionParameters* parameters) {
    runtimeDragObject = AssignFile(parameters, dragParameterID, dragConstantID, dragObject);
    runtimeDragTrack = AssignFile(parameters, dragTrackParameterID, dragTrackConstantID, dragTrack);
    // Places on a track run from 0 to 1, so a parameter value of 1.4 is compared as 1.
    checkPosition = host::Clamp01(AssignFloat(parameters, checkPositionParameterID, checkPosition));
    snapID = AssignInteger(parameters, snapParameterID, snapID);
}

// The refusals come before the comparison, so a missing draggable or the wrong track gives false
// for each condition, NotEqualTo included.
bool ActionTrackCheck::CheckCondition() {
    if (!runtimeDragObject) return false;
    const auto& draggable = *runtimeDragObject;
    if (runtimeDragTrack && draggable.track != runtimeDragTrack) return false;
    // The track itself decides about its regions, from the draggable's raw trackValue and not from
    // GetPositionAlong. The test for a track covers an object that is on none. condition and
    // errorMargin are not used here.
    if (method == TrackCheckMethod::WithinTrackRegion)
        return draggable.track && draggable.track->IsWithinTrackRegion(draggable.trackValue, snapID);
    const float value = draggable.GetPositionAlong();
    switch (condition) {
        // With checkPosition 0.5 and errorMargin 0.05, a place of 0.52 is equal and 0.6 is not.
        // Both bounds are exclusive, so the margin has to be above 0 for anything to match.
        case IntCondition::EqualTo: return value > checkPosition - errorMargin && value < checkPosition + errorMargin;
        case IntCondition::NotEqualTo:
            return value < checkPosition - errorMargin || value > checkPosition + errorMargin;
        case IntCondition::LessThan: return value < checkPosition;
        case IntCondition::MoreThan: return value > checkPosition;
    }
    // Reached only if condition holds a value outside the four cases.
    return false;
}

// ActionTrackRegion

ActionTrackRegion::ActionTrackRegion()
    : Action(ActionCategory::Moveable, "Toggle track region", "Enables or disables a Track region") {}

void ActionTrackRegion::Describe(host::Type<ActionTrackRegion>& type) {
    PW_FIELDS(type.Base<Action>(), track, trackConstantID, trackRegionID, trackRegionParameterID, enable);
    type.About("track", "the track whose region it turns on or off")
        .About("trackConstantID", "the track, by its constant id, in place of track; 0 for none")
        .About("trackRegionID", "the region, by its ID among the track's snap points")
        .About("trackRegionParameterID", "the list's integer parameter that sets trackRegionID instead; -1 for none")
        .About("enable", "on turns the region on, off turns it off");
}

std::shared_ptr<ActionTrackRegion> ActionTrackRegion::CreateNew(DragTrack* track, int regionID, bool enable) {
    const auto action = Action::CreateNew<ActionTrackRegion>();
    action->track = track;
    action->trackRegionID = regionID;
    action->enable = enable;
    return action;
}

void ActionTrackRegion::AssignValues(const ActionParameters* parameters) {
    // The track has no list parameter, so parameters are not passed: only its constant id and the
    // direct reference count.
    runtimeTrack = AssignFile(trackConstantID, track);
    trackRegionID = AssignInteger(parameters, trackRegionParameterID, trackRegionID);
}

float ActionTrackRegion::Run() {
    // An unknown region is left alone.
    if (const auto point = runtimeTrack ? runtimeTrack->GetSnapData(trackRegionID) : nullptr)
        point->SetIsEnabled(enable);
    return Finish();
}

// ActionTrackSet

ActionTrackSet::ActionTrackSet()
    : Action(ActionCategory::Moveable, "Set track position",
             "Moves a Draggable object along its track automatically to a specific point. The effect will be disabled "
             "once the object reaches the intended point, or the Action is run again with the speed value set as a "
             "negative number.") {}

void ActionTrackSet::Describe(host::Type<ActionTrackSet>& type) {
    PW_FIELDS(type.Base<Action>(), newTrack, newTrackConstantID, dragObject, dragConstantID, dragParameterID,
              positionAlong, positionParameterID, speed, removePlayerControl, isInstant, stopOnCollide, layerMask);
    type.About("newTrack", "a track to put it on at positionAlong, in place of moving it along its own")
        .About("newTrackConstantID", "newTrack, by its constant id, in its place; 0 for none")
        .About("dragObject", "the draggable to move")
        .About("dragConstantID", "dragObject, by its constant id, when no parameter gives it; 0 for none")
        .About("dragParameterID", "the list's parameter that gives dragObject; -1 for none")
        .About("positionAlong", "where on the track it goes, from 0 at the start to 1 at the end")
        .About("positionParameterID", "the list's parameter that sets positionAlong instead; -1 for none")
        .About("speed", "how fast it moves there; 0 or less places it at once")
        .About("removePlayerControl", "a player holding it lets go")
        .About("isInstant", "it is placed there at once")
        .About("stopOnCollide", "touching an object on a layer of layerMask stops the move")
        .About("layerMask", "the layers whose objects stop it, with stopOnCollide");
}

std::shared_ptr<ActionTrackSet> ActionTrackSet::CreateNew(Moveable_Drag* draggableObject, float newTrackPosition,
                                                          float movementSpeed, bool removePlayerControl,
                                                          bool stopUponCollision, host::LayerMask collisionLayer,
                                                          bool waitUntilFinish) {
    const auto action = Action::CreateNew<ActionTrackSet>();
    action->dragObject = draggableObject;
    action->positionAlong = newTrackPosition;
    action->speed = movementSpeed;
    // Derived from the speed, so that 0 or -5 makes Run place the object at once. An action set up
    // by its fields can have isInstant on with a speed above 0 as well.
    action->isInstant = movementSpeed <= 0;
    action->removePlayerControl = removePlayerControl;
    action->stopOnCollide = stopUponCollision;
    action->layerMask = collisionLayer;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionTrackSet::AssignValues(const ActionParameters* parameters) {
    runtimeNewTrack = AssignFile(newTrackConstantID, newTrack);
    runtimeDragObject = AssignFile(parameters, dragParameterID, dragConstantID, dragObject);
    // Keeps the target on the track: 1.7 becomes 1 and -0.2 becomes 0.
    positionAlong = host::Clamp01(AssignFloat(parameters, positionParameterID, positionAlong));
}

// Snaps to a new track, polls a move that is under way, or starts one, in that order. Only a timed
// move along the object's own track can make the step wait.
float ActionTrackSet::Run() {
    if (!runtimeDragObject) return Finish();
    auto& draggable = *runtimeDragObject;
    // Comes before the poll because a snap is complete in one pass. speed, isInstant and
    // stopOnCollide have no say in it.
    if (runtimeNewTrack) {
        draggable.SnapToTrack(runtimeNewTrack.Get(), positionAlong);
        return Finish();
    }
    if (isRunning) return draggable.IsAutoMoving() ? Wait() : Finish();
    // Speed 0 is passed in place of the speed field, which may still hold its starting value of
    // 200.
    if (isInstant) {
        draggable.AutoMoveAlongTrack(positionAlong, 0, removePlayerControl);
    } else if (stopOnCollide) {
        // The layers are handed over in this branch alone, so layerMask has no effect while
        // stopOnCollide is off.
        draggable.AutoMoveAlongTrack(positionAlong, speed, removePlayerControl, layerMask, -1);
    } else {
        draggable.AutoMoveAlongTrack(positionAlong, speed, removePlayerControl);
    }
    // There is something to wait for only when the move takes time: a speed of 0 finishes in this
    // pass even with willWait on.
    return willWait && !isInstant && speed > 0 ? Wait() : Finish();
}

// Passes speed 0 and no layers, so a skipped move is not stopped by collisions, even with
// stopOnCollide on.
void ActionTrackSet::Skip() {
    if (!runtimeDragObject) return;
    // Lands where a run would, on the new track too.
    if (runtimeNewTrack) {
        runtimeDragObject->SnapToTrack(runtimeNewTrack.Get(), positionAlong);
        return;
    }
    runtimeDragObject->AutoMoveAlongTrack(positionAlong, 0, removePlayerControl);
}

}  // namespace PW

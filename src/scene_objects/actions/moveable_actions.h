/*
 * Declares action-list steps that transform objects, record their transforms, query draggables and
 * control drag tracks. The public fields are the configuration, where an object may be given by a
 * direct reference, a constant id (0 for none) or a list parameter (-1 for none). AssignValues
 * resolves them into the private runtime members that Run, Skip and CheckCondition read, so it
 * must be called before those. The CreateNew factories fill in public fields only.
 */
#pragma once

#include <memory>

#include "actionlists/action.h"
#include "actionlists/variables.h"
#include "host/math/curve.h"
#include "host/objects/layers.h"
#include "scene_objects/moveable.h"

namespace PW {

// These types are used here only through pointers and host::Ref; the .cpp includes their full
// definitions.
class DragBase;
class DragTrack;
class Marker;
class Moveable_Drag;

// From a local x of 3, To with 2 ends at 2 and By with 2 ends at 5.
enum class ToBy { To, By };
// The choice has no effect when a marker is copied, because the marker then gives the target.
enum class SetVectorMethod { EnteredHere, FromVector3Variable };
enum class TransformRecordType { Position, Rotation, Scale };
enum class GlobalLocal { Global, Local };

/// Moves, turns or scales an object, at once or over time.
class ActionTransform : public Action {
public:
    static void Describe(host::Type<ActionTransform>& type);
    ActionTransform();
    // The defaults differ from those of the fields: an action made here works in the scene's space
    // over 1 second, while one set up by its fields starts in local space with no transition time.
    static std::shared_ptr<ActionTransform> CreateNew(Moveable* objectToMove, Marker* markerToMoveTo,
                                                      bool inWorldSpace = true, float transitionTime = 1,
                                                      MoveMethod moveMethod = MoveMethod::Smooth,
                                                      const host::Curve& timeCurve = {}, bool waitUntilFinish = false);

    bool isPlayer = false;
    int playerID = -1;
    host::Ref<Moveable> linkedProp;
    int constantID = 0;
    int parameterID = -1;
    host::Ref<Marker> marker;
    int markerID = 0;
    int markerParameterID = -1;
    TransformType transformType = TransformType::Translate;
    ToBy toBy = ToBy::To;
    SetVectorMethod setVectorMethod = SetVectorMethod::EnteredHere;
    host::Vec3 newVector{0};
    int newVectorParameterID = -1;
    int vectorVarID = 0;
    int vectorVarParameterID = -1;
    VariableLocation variableLocation = VariableLocation::Global;
    host::Ref<Variables> variables;
    int variablesConstantID = 0;
    float transitionTime = 0;
    int transitionTimeParameterID = -1;
    MoveMethod moveMethod = MoveMethod::Smooth;
    host::Curve timeCurve = host::Curve::Linear(0, 0, 1, 1);
    bool doEulerRotation = false;
    bool clearExisting = true;
    bool inWorldSpace = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    void RunToTime(float time, bool isSkipping);
    host::Vec3 SetRelativeTarget(host::Vec3 targetVector, bool isSkipping, host::Vec3 normalAddition);

private:
    // The last end value worked out for a By change, kept from Run to Skip. A zero vector means
    // that there is none yet, since SetRelativeTarget tests its length.
    host::Vec3 nonSkipTargetVector{0};
    host::Ref<Moveable> runtimeLinkedProp;
    host::Ref<Marker> runtimeMarker;
    // Shares ownership, so the variable stays alive from AssignValues to Run; null unless the
    // vector comes from a variable.
    std::shared_ptr<GVar> runtimeVariable;
};

/// Copies an object's position, rotation or scale into a vector variable.
class ActionTransformRecord : public Action {
public:
    static void Describe(host::Type<ActionTransformRecord>& type);
    ActionTransformRecord();
    static std::shared_ptr<ActionTransformRecord> CreateNew(host::Object* objectToRecord,
                                                            TransformRecordType recordType, bool inWorldSpace,
                                                            VariableLocation variableLocation, int variableID,
                                                            Variables* variables = nullptr);

    bool isPlayer = false;
    int playerID = -1;
    host::Ref<host::Object> obToRead;
    int obToReadConstantID = 0;
    int obToReadParameterID = -1;
    TransformRecordType transformRecordType = TransformRecordType::Position;
    GlobalLocal transformLocation = GlobalLocal::Global;
    VariableLocation variableLocation = VariableLocation::Global;
    int variableID = 0;
    int variableParameterID = -1;
    host::Ref<Variables> variables;
    int variablesConstantID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<host::Object> runtimeObToRead;
    std::shared_ptr<GVar> runtimeVariable;
    // Where the variable was really found, which a parameter can make different from
    // variableLocation.
    VariableLocation runtimeLocation = VariableLocation::Global;
    host::Ref<Variables> runtimeVariables;
};

// Asks the player input whether an object is held; it keeps no result between checks.
class ActionMoveableCheck : public ActionCheck {
public:
    static void Describe(host::Type<ActionMoveableCheck>& type);
    ActionMoveableCheck();
    static std::shared_ptr<ActionMoveableCheck> CreateNew(DragBase* dragObject);

    host::Ref<DragBase> dragObject;
    int constantID = 0;
    int parameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<DragBase> runtimeDragObject;
};

// PositionValue reads checkPosition, condition and errorMargin; WithinTrackRegion reads snapID
// alone.
enum class TrackCheckMethod { PositionValue, WithinTrackRegion };

// Checks where a draggable is on its track. A required track, if one resolves, is tested first
// with either method.
class ActionTrackCheck : public ActionCheck {
public:
    static void Describe(host::Type<ActionTrackCheck>& type);
    ActionTrackCheck();
    // The default condition is MoreThan, unlike the field's EqualTo, so pass EqualTo when a match
    // within the margin is wanted.
    static std::shared_ptr<ActionTrackCheck> CreateNew(Moveable_Drag* dragObject, float trackPosition,
                                                       IntCondition condition = IntCondition::MoreThan,
                                                       float errorMargin = 0.05f);
    static std::shared_ptr<ActionTrackCheck> CreateNew(Moveable_Drag* dragObject, int trackRegionID);

    host::Ref<Moveable_Drag> dragObject;
    int dragConstantID = 0;
    int dragParameterID = -1;
    host::Ref<DragTrack> dragTrack;
    int dragTrackConstantID = 0;
    int dragTrackParameterID = -1;
    TrackCheckMethod method = TrackCheckMethod::PositionValue;
    float checkPosition = 0;
    int checkPositionParameterID = -1;
    // Half the width of the band that counts as equal: 0.05 around 0.5 spans 0.45 to 0.55.
    float errorMargin = 0.05f;
    IntCondition condition = IntCondition::EqualTo;
    int snapID = 0;
    int snapParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<Moveable_Drag> runtimeDragObject;
    // Empty means that the check accepts any track.
    host::Ref<DragTrack> runtimeDragTrack;
};

class ActionTrackRegion : public Action {
public:
    static void Describe(host::Type<ActionTrackRegion>& type);
    ActionTrackRegion();
    static std::shared_ptr<ActionTrackRegion> CreateNew(DragTrack* track, int regionID, bool enable);

    host::Ref<DragTrack> track;
    int trackConstantID = 0;
    int trackRegionID = 0;
    int trackRegionParameterID = -1;
    bool enable = true;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<DragTrack> runtimeTrack;
};

// Sends a draggable to a place on its track, or puts it on another track. It overrides Skip
// because a timed move has to be brought to its target when the list is skipped.
class ActionTrackSet : public Action {
public:
    static void Describe(host::Type<ActionTrackSet>& type);
    ActionTrackSet();
    // The default speed of 0 makes an instant action, whereas the speed field starts at 200.
    static std::shared_ptr<ActionTrackSet> CreateNew(Moveable_Drag* draggableObject, float newTrackPosition,
                                                     float movementSpeed = 0, bool removePlayerControl = false,
                                                     bool stopUponCollision = false,
                                                     host::LayerMask collisionLayer = {}, bool waitUntilFinish = false);

    host::Ref<DragTrack> newTrack;
    int newTrackConstantID = 0;
    host::Ref<Moveable_Drag> dragObject;
    int dragConstantID = 0;
    int dragParameterID = -1;
    float positionAlong = 0;
    int positionParameterID = -1;
    float speed = 200;
    bool removePlayerControl = false;
    // Takes precedence over speed in Run.
    bool isInstant = false;
    bool stopOnCollide = false;
    host::LayerMask layerMask;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    host::Ref<DragTrack> runtimeNewTrack;
    host::Ref<Moveable_Drag> runtimeDragObject;
};

}  // namespace PW

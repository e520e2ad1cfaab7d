/*
 * Declares the actions through which an action list acts on scene objects: messaging, moving,
 * adding, parenting, fading, tinting and checking them. Public fields hold the settings, and every
 * action but ActionEvent pairs them with private runtime fields. AssignValues takes the list's
 * parameters while Run and CheckCondition take none, so whatever a run needs from parameters has
 * to be in place before they are called. Checks derive from ActionCheck and answer with a bool;
 * the others return a float from Run.
 */
#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "actionlists/variables.h"
#include "host/math/curve.h"
#include "host/objects/bindings.h"
#include "host/render/material.h"
#include "menus/fade_type.h"

namespace PW {

class FollowTintMap;
class Marker;
class Shapeable;
class SpriteFader;
class TintMap;

/// Calls an operation by name on an object, and perhaps on its children: how lists show and hide puzzles.
class ActionSendMessage : public Action {
public:
    enum class MessageToSend { TurnOn, TurnOff, Interact, Kill, Custom };

    static void Describe(host::Type<ActionSendMessage>& type);
    ActionSendMessage();
    static std::shared_ptr<ActionSendMessage> CreateNew(host::Object* receivingObject, std::string messageName,
                                                        bool affectChildren = false, bool ignoreWhenSkipping = false);
    // The type of the third argument picks the overload. CreateNew(door, "Open", true) is the one
    // above, with affectChildren set; CreateNew(door, "Open", 1) is this one, with 1 as the
    // parameter value and affectChildren left false. An int meant as a flag therefore compiles and
    // does something else.
    static std::shared_ptr<ActionSendMessage> CreateNew(host::Object* receivingObject, std::string messageName,
                                                        int parameterValue, bool affectChildren = false,
                                                        bool ignoreWhenSkipping = false);

    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    host::Ref<host::Object> linkedObject;
    int constantID = 0;
    int parameterID = -1;
    bool affectChildren = false;
    MessageToSend messageToSend = MessageToSend::TurnOn;
    std::string customMessage;
    int customMessageParameterID = -1;
    // Kept apart from customValue because 0 is a value that can be sent: with true and 0 the
    // message carries 0, with false it carries nothing.
    bool sendValue = false;  ///< A custom message carries `customValue`.
    int customValue = 0;
    int customValueParameterID = -1;
    bool ignoreWhenSkipping = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    // Takes no arguments and is const, so the target and the message come from the fields, and
    // those are the same after delivery as before. Run and Skip can thus share it.
    void Deliver() const;

    // The target of the present run. Held apart from linkedObject, so that a target taken from a
    // parameter does not overwrite the one set on the action.
    host::Ref<host::Object> runtimeLinkedObject;
};

enum class PositionRelativeTo {
    Nothing,
    RelativeToActiveCamera,
    RelativeToPlayer,
    RelativeToGameObject,
    EnteredValue,
    VectorVariable
};

/// Where teleporting and adding objects put them: fields that both actions have.
struct RelativePlacement {
    // A plain set of fields with no methods: each action that inherits it keeps its own
    // runtimeRelativeObject and runtimeVector for the values of a run. A default changed here
    // changes in both actions.
    PositionRelativeTo positionRelativeTo = PositionRelativeTo::Nothing;
    host::Ref<host::Object> relativeGameObject;
    int relativeGameObjectID = 0;
    int relativeGameObjectParameterID = -1;
    host::Vec3 relativeVector{0};
    int relativeVectorParameterID = -1;
    int vectorVarID = 0;
    int vectorVarParameterID = -1;
    VariableLocation variableLocation = VariableLocation::Global;
    host::Ref<Variables> variables;
    int variablesConstantID = 0;
};

class ActionTeleport : public Action, public RelativePlacement {
public:
    static void Describe(host::Type<ActionTeleport>& type);
    ActionTeleport();
    static std::shared_ptr<ActionTeleport> CreateNew(host::Object* objectToMove, Marker* marker,
                                                     bool copyRotation = false);

    host::Ref<host::Object> obToMove;
    int obToMoveID = 0;
    int obToMoveParameterID = -1;
    host::Ref<Marker> teleporter;
    int markerID = 0;
    int markerParameterID = -1;
    bool recalculateActivePathFind = false;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    bool snapCamera = false;
    bool copyRotation = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<host::Object> runtimeObToMove;
    host::Ref<Marker> runtimeTeleporter;
    host::Ref<host::Object> runtimeRelativeObject;
    host::Vec3 runtimeVector{0};
};

class ActionInstantiate : public Action, public RelativePlacement {
public:
    enum class InvAction { Add, Remove, Replace };

    static void Describe(host::Type<ActionInstantiate>& type);
    ActionInstantiate();
    // The three factories have different names because Add and Remove both take a single
    // host::Object*, and overloads could not tell them apart.
    static std::shared_ptr<ActionInstantiate> CreateNew_Add(host::Object* prefabToAdd);
    static std::shared_ptr<ActionInstantiate> CreateNew_Remove(host::Object* objectToRemove);
    // Both arguments have the same type, so swapping them compiles. The template comes first and
    // the object that makes way for it second.
    static std::shared_ptr<ActionInstantiate> CreateNew_Replace(host::Object* prefabToAdd,
                                                                host::Object* objectToRemove);

    host::Ref<host::Object> gameObject;  ///< A template to add, or an object to remove.
    int constantID = 0;
    int parameterID = -1;
    host::Ref<host::Object> replaceGameObject;
    int replaceConstantID = 0;
    int replaceParameterID = -1;
    InvAction invAction = InvAction::Add;
    int spawnedObjectParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    void Add();
    void Replace();
    /// The object itself, or the scene's copy of a template. `warn` when a template cannot be looked for.
    host::Ref<host::Object> FindInScene(const host::Object* prefab, bool warn = true) const;

    host::Ref<host::Object> runtimeGameObject;
    host::Ref<host::Object> runtimeReplaceGameObject;
    host::Ref<host::Object> runtimeRelativeObject;
    host::Vec3 runtimeVector{0};
    // Not owned, and null until it is set. Nothing here keeps the parameters alive, so they have
    // to outlast each use of this pointer.
    const ActionParameters* runtimeParameters = nullptr;
};

class ActionChangeMaterial : public Action {
public:
    static void Describe(host::Type<ActionChangeMaterial>& type);
    ActionChangeMaterial();
    static std::shared_ptr<ActionChangeMaterial> CreateNew(host::Object* objectToAffect,
                                                           std::shared_ptr<host::Material> material,
                                                           int materialIndex = 0);

    host::Ref<host::Object> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int materialIndex = 0;
    // Shared ownership: the material lives at least as long as this action points to it, whoever
    // else lets go of it.
    std::shared_ptr<host::Material> newMaterial;
    int newMaterialParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<host::Object> runtimeObToAffect;
};

// A check rather than a plain action: it overrides no Run and gives its answer through
// CheckCondition. The object examined is runtimeGameObject, so AssignValues has to come first;
// before it, the reference is empty.
class ActionObjectCheck : public ActionCheck {
public:
    static void Describe(host::Type<ActionObjectCheck>& type);
    ActionObjectCheck();
    static std::shared_ptr<ActionObjectCheck> CreateNew(host::Object* objectToCheck);

    host::Ref<host::Object> gameObject;
    int constantID = 0;
    int parameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<host::Object> runtimeGameObject;
};

class ActionParent : public Action {
public:
    enum class ParentAction { SetParent, ClearParent };

    static void Describe(host::Type<ActionParent>& type);
    ActionParent();
    // Child first, parent second. Both are host::Object*, so the compiler accepts them the wrong
    // way round.
    static std::shared_ptr<ActionParent> CreateNew_SetParent(host::Object* objectToParent, host::Object* newParent);
    static std::shared_ptr<ActionParent> CreateNew_ClearParent(host::Object* objectToClear);

    ParentAction parentAction = ParentAction::SetParent;
    host::Ref<host::Object> parentTransform;
    int parentTransformID = 0;
    int parentTransformParameterID = -1;
    host::Ref<host::Object> obToAffect;
    int obToAffectID = 0;
    int obToAffectParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    // A flag of its own, since (0, 0, 0) is a proper position and newPosition alone could not say
    // that the object stays where it is. setRotation does the same for newRotation.
    bool setPosition = false;
    host::Vec3 newPosition{0};
    bool setRotation = false;
    // As a direction, (0, 0, 1) looks along the z axis, while (0, 90, 0) looks along the y axis
    // and is no quarter turn. The starting (0, 0, 0) points nowhere, so a real direction has to go
    // with setRotation.
    host::Vec3 newRotation{0};  ///< A forward direction, not Euler angles.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<host::Object> runtimeParent;
    host::Ref<host::Object> runtimeObToAffect;
};

class ActionSpriteFade : public Action {
public:
    static void Describe(host::Type<ActionSpriteFade>& type);
    ActionSpriteFade();
    static std::shared_ptr<ActionSpriteFade> CreateNew(SpriteFader* fader, FadeType fadeType, float transitionTime = 1,
                                                       bool waitUntilFinish = false);

    host::Ref<SpriteFader> spriteFader;
    int constantID = 0;
    int parameterID = -1;
    FadeType fadeType = FadeType::fadeIn;
    // A duration despite its name: 4 fades more slowly than 2. The factory's default is 1 and the
    // field's own is 0, so code that fills in the fields itself has to set this for a gradual
    // fade.
    float fadeSpeed = 0;  ///< Seconds.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    host::Ref<SpriteFader> runtimeSpriteFader;
};

class ActionTagCheck : public ActionCheck {
public:
    static void Describe(host::Type<ActionTagCheck>& type);
    ActionTagCheck();
    static std::shared_ptr<ActionTagCheck> CreateNew(host::Object* objectToCheck, std::string tagToCheck);
    // A braced pair of literals such as {"Door", "Key"} also fits a constructor of std::string,
    // which makes the call ambiguous. Pass a vector that is named or has its type written out.
    static std::shared_ptr<ActionTagCheck> CreateNew(host::Object* objectToCheck, const std::vector<std::string>& tags);

    host::Ref<host::Object> objectToCheck;
    int objectToCheckConstantID = 0;
    int objectToCheckParameterID = -1;
    // One string holds the whole set, so "Door;Key" stands for two tags and a tag cannot contain
    // ";" itself.
    std::string tagsToCheck;  ///< Separated by ";".
    int tagsToCheckParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<host::Object> runtimeObjectToCheck;
};

class ActionVisibleCheck : public ActionCheck {
public:
    enum class CheckVisState { InScene, InCamera };

    static void Describe(host::Type<ActionVisibleCheck>& type);
    ActionVisibleCheck();
    static std::shared_ptr<ActionVisibleCheck> CreateNew(host::Object* objectToCheck,
                                                         CheckVisState state = CheckVisState::InScene);

    host::Ref<host::Object> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    CheckVisState checkVisState = CheckVisState::InScene;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    host::Ref<host::Object> runtimeObToAffect;
};

// The one action here without AssignValues or runtime fields: it takes nothing from the list's
// parameters itself, and what it does is settled by its bindings.
class ActionEvent : public Action {
public:
    static void Describe(host::Type<ActionEvent>& type);
    ActionEvent();

    host::Bindings engineEvent;
    host::Bindings skipEvent;
    bool ignoreWhenSkipping = false;

    float Run() override;
    void Skip() override;
};

class ActionTintMap : public Action {
public:
    enum class TintMapMethod { ChangeTintMap, ChangeIntensity };

    static void Describe(host::Type<ActionTintMap>& type);
    ActionTintMap();
    static std::shared_ptr<ActionTintMap> CreateNew_ChangeTintMap(FollowTintMap* follower, TintMap* newTintMap);
    static std::shared_ptr<ActionTintMap> CreateNew_ChangeIntensity(FollowTintMap* follower, float intensity,
                                                                    float transitionTime = 0,
                                                                    bool waitUntilFinish = false);

    host::Ref<FollowTintMap> followTintMap;
    int followTintMapConstantID = 0;
    int followTintMapParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    TintMapMethod tintMapMethod = TintMapMethod::ChangeTintMap;
    float newIntensity = 1;
    // Starts as true to match a timeToChange of 0. They are separate fields, so code that sets a
    // time directly has to see to this one as well.
    bool isInstant = true;
    float timeToChange = 0;
    bool followDefault = false;
    host::Ref<TintMap> newTintMap;
    int newTintMapConstantID = 0;
    int newTintMapParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<FollowTintMap> runtimeFollowTintMap;
    host::Ref<TintMap> runtimeNewTintMap;
};

class ActionVisible : public Action {
public:
    enum class VisState { Visible, Invisible };

    static void Describe(host::Type<ActionVisible>& type);
    ActionVisible();
    // The state is an enum class, so a bare true or false does not compile in its place, and the
    // one bool in the call can only be affectChildren.
    static std::shared_ptr<ActionVisible> CreateNew(host::Object* objectToAffect, VisState newVisiblityState,
                                                    bool affectChildren = false);

    host::Ref<host::Object> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    bool affectChildren = false;
    VisState visState = VisState::Visible;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<host::Object> runtimeObToAffect;
};

/// Drives the shape keys of a `Shapeable`.
class ActionBlendShape : public Action {
public:
    static void Describe(host::Type<ActionBlendShape>& type);
    ActionBlendShape();
    // timeCurve is a reference, by default to a temporary that ends with the call, so it has to be
    // copied to be kept. That default is a curve built from {}, while the field starts from a
    // linear one.
    static std::shared_ptr<ActionBlendShape> CreateNew_SetActiveKey(Shapeable* shapeable, int groupID, int keyID,
                                                                    float newKeyValue, float transitionTime = 0,
                                                                    MoveMethod moveMethod = MoveMethod::Smooth,
                                                                    const host::Curve& timeCurve = {});
    static std::shared_ptr<ActionBlendShape> CreateNew_DisableAllKeys(Shapeable* shapeable, int groupID,
                                                                      float transitionTime = 0,
                                                                      MoveMethod moveMethod = MoveMethod::Smooth,
                                                                      const host::Curve& timeCurve = {});

    host::Ref<Shapeable> shapeObject;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    int shapeGroupID = 0;
    int shapeKeyID = 0;
    float shapeValue = 0;
    bool disableAllKeys = false;
    float fadeTime = 0;
    MoveMethod moveMethod = MoveMethod::Smooth;
    // Rises evenly from 0 to 1, so a quarter of the time gives a quarter of the change.
    host::Curve timeCurve = host::Curve::Linear(0, 0, 1, 1);

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    // Takes the time as an argument, so that the same shape change can be made over a duration
    // other than fadeTime.
    void DoShape(float time);

private:
    host::Ref<Shapeable> runtimeShapeObject;
};

}  // namespace PW
